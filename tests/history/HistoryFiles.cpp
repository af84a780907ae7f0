/*
 * Helpers for the history tests: a scratch history file with its own SQLite connection for
 * seeding, inspecting and locking it, plus SampleRow for building rows that are easy to tell
 * apart.
 */
#include "HistoryFiles.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace kebda::test {

// Qt keeps connections in a global registry by name, so the object's address keeps each live
// instance's name distinct.
HistoryFiles::HistoryFiles() : connection_(QStringLiteral("test-%1").arg(reinterpret_cast<quintptr>(this))) {}

HistoryFiles::~HistoryFiles()
{
    // A connection exists only if Exec ran. Passing false fetches it without opening it, and it is
    // closed before it is removed.
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

QByteArray HistoryFiles::Bytes() const
{
    QFile file(Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void HistoryFiles::Write(const QByteArray& bytes) const
{
    QFile file(Path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

void HistoryFiles::Exec(const QStringList& statements)
{
    // The connection opens on first use and stays open, so a transaction begun in one call still
    // holds at the next. The loop stops at the first failing statement.
    if (!QSqlDatabase::contains(connection_)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(Path());
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    QSqlQuery query(QSqlDatabase::database(connection_));
    for (const QString& statement : statements)
        ASSERT_TRUE(query.exec(statement)) << statement.toStdString() << ": " << query.lastError().text().toStdString();
}

QString HistoryFiles::Scalar(const QString& text)
{
    // Exec is called with no statements only to make sure the connection exists. A failed query
    // returns its error text in angle brackets, so a comparison against it shows the error.
    Exec({});
    QSqlQuery query(QSqlDatabase::database(connection_));
    if (!query.exec(text) || !query.next())
        return QStringLiteral("<%1>").arg(query.lastError().text());
    return query.value(0).toString();
}

HistoryRow SampleRow(int n, int winner)
{
    HistoryRow row;
    row.EndedAt = 1'780'000'000 + 60 * n;
    // For example, n = 1 gives starter 2, price 1, other seat 2, multiplier 2, gains {-1, 3, -1,
    // -1} and 21 moves. Starter 1 gets no other seat.
    row.Deal.Starter = 1 + n % 4;
    row.Deal.Auction = AuctionOutcome::Declined;
    row.Deal.Price = n % 7;
    row.Deal.OtherSeat = row.Deal.Starter == 1 ? 0 : row.Deal.Starter;
    row.Deal.Winner = winner;
    row.Deal.Multiplier = 1 + n % 2;
    row.Deal.Gains = {-n, 3 * n, -n, -n};
    row.Deal.Scores = {100 - n, 100 + 3 * n, 100 - n, 100 - n};
    row.Deal.Moves = 20 + n;
    return row;
}

} // namespace kebda::test
