#pragma once

#include "analysis/DealAnalysis.h"

#include <QWidget>

class QLabel;
class QTableWidget;

namespace review {

// One decision of seat 1: its verdict above, then every option with what it was worth with
// every card in sight and by what seat 1 knew, the one taken and the best marked.
class DecisionTable : public QWidget {
    Q_OBJECT

public:
    explicit DecisionTable(const kebda::DecisionAnalysis& decision, QWidget* parent = nullptr);

    // "hiba: 3 pont", "nagy hiba: 4 pont", "jó döntés".
    QString Verdict() const;
    QTableWidget& Options() const { return *options_; }

    // The option's line with its marks: "Passz (választottad, legjobb)".
    static QString OptionLine(const kebda::DecisionAnalysis& decision, int option);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The best option and a mark in bold, the table as tall as its rows, in the font of now.
    void FitFont();

    int best_;
    int taken_;
    bool marked_;
    QLabel* verdict_;
    QTableWidget* options_;
};

} // namespace review
