/*
 * Turns the analysis results into display strings through the "AnalysisTexts" translation context.
 * Counts go in as the plural number, so each translation can choose its form, and decimals come
 * from CurrentLocale, so the separator follows the language shown. Losses and points left are
 * rounded to whole points before they are written.
 */
#include "review/AnalysisTexts.h"

#include "language/Translation.h"
#include "view/TableNames.h"

#include <QCoreApplication>
#include <QLocale>

#include <cmath>

namespace review {

namespace {

// Whole points as the marks count them; never "-0".
int WholePoints(double points)
{
    // lround rounds halves away from zero: 2.5 gives 3, -0.4 gives 0, -2.5 gives -3.
    const long rounded = std::lround(points);
    return rounded == 0 ? 0 : static_cast<int>(rounded);
}

QString SellText(int seat, int price)
{
    // Seats 2 and 3 have their own texts; every other seat, 4 included, takes the third.
    switch (seat) {
    case 2: return QCoreApplication::translate("AnalysisTexts", "Eladod a jobb oldalinak %n pontért", nullptr, price);
    case 3: return QCoreApplication::translate("AnalysisTexts", "Eladod a szemben ülőnek %n pontért", nullptr, price);
    default: return QCoreApplication::translate("AnalysisTexts", "Eladod a bal oldalinak %n pontért", nullptr, price);
    }
}

} // namespace

QString OptionText(const kebda::SeatOneOption& option)
{
    using Kind = kebda::SeatOneOption::Kind;
    switch (option.What) {
    case Kind::Keep: return QCoreApplication::translate("AnalysisTexts", "Megtartod a kezdést");
    case Kind::Sell: return SellText(option.Seat, option.Price);
    case Kind::Buy: return QCoreApplication::translate("AnalysisTexts", "Megveszed %n pontért", nullptr, option.Price);
    case Kind::Decline: return QCoreApplication::translate("AnalysisTexts", "Nem veszed meg");
    case Kind::Pass: return QCoreApplication::translate("AnalysisTexts", "Passz");
    // Card options, and any value outside the listed kinds, fall through to the pile text below.
    case Kind::Card: break;
    }
    // The article follows the number's sound: "az 1. sorra", "a 2. sorra".
    const QString onto = option.Pile == 1 ? QCoreApplication::translate("AnalysisTexts", "%1 az %2. sorra") : QCoreApplication::translate("AnalysisTexts", "%1 a %2. sorra");
    // The first arg fills %1 with the card's name, the second fills %2 with the pile: pile 3 takes
    // the "a" text.
    return onto.arg(view::CardName(option.Card)).arg(option.Pile);
}

QString MarkText(kebda::DecisionMark mark, double loss)
{
    // Rounded before use, so the number shown and the plural form chosen agree: a loss of 0.6
    // reads as 1 point.
    const int points = WholePoints(loss);
    switch (mark) {
    case kebda::DecisionMark::Mistake: return QCoreApplication::translate("AnalysisTexts", "hiba: %n pont", nullptr, points);
    case kebda::DecisionMark::Blunder: return QCoreApplication::translate("AnalysisTexts", "nagy hiba: %n pont", nullptr, points);
    case kebda::DecisionMark::None: break;
    }
    return QCoreApplication::translate("AnalysisTexts", "jó döntés");
}

QString PointsLeftText(double points)
{
    // Uses %1 rather than %n, so this line has a single form for every count.
    return QCoreApplication::translate("AnalysisTexts", "Pontok az asztalon hagyva: %1").arg(WholePoints(points));
}

QString PointsText(double points)
{
    // One decimal place: 2.4 reads "2,4" in Hungarian and "2.4" in English.
    return language::CurrentLocale().toString(points, 'f', 1);
}

QString FairText(const kebda::FairValue& value)
{
    return QCoreApplication::translate("AnalysisTexts", "%1 ± %2").arg(PointsText(value.Mean), PointsText(value.StandardError));
}

QString MarkedMove(const QString& move, kebda::DecisionMark mark, double loss)
{
    // An unmarked move keeps the text the list already shows.
    if (mark == kebda::DecisionMark::None)
        return move;
    return QCoreApplication::translate("AnalysisTexts", "%1 — %2").arg(move, MarkText(mark, loss));
}

} // namespace review
