#pragma once

#include "history/HistoryRow.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

namespace kebda::test {

// A history file in a scratch folder, with a second connection for looking at or locking it.
class HistoryFiles {
public:
    HistoryFiles();
    ~HistoryFiles();

    QString Path() const { return dir_.filePath(QStringLiteral("Kebda.db")); }
    QByteArray Bytes() const;
    void Write(const QByteArray& bytes) const;

    // Runs statements on a connection of the test's own, which stays open until the end.
    void Exec(const QStringList& statements);
    // The first column of the first row of a query on that connection.
    QString Scalar(const QString& query);

private:
    QTemporaryDir dir_;
    QString connection_;
};

// A settled deal of seat `winner`, easy to tell from its neighbours by `n`.
HistoryRow SampleRow(int n, int winner = 2);

} // namespace kebda::test
