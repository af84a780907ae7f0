/*
 * Turns seats, cards, piles, hand sizes and scores into the Hungarian words a screen reader
 * speaks. The words sit in tables of literals that QT_TRANSLATE_NOOP only marks for extraction;
 * Translated looks them up under the same "TableAccessibility" context when a name is asked for.
 * Cards are reduced to a suit and a rank through kebda::SuitOf and RankOf, both counted from 1,
 * and seats run from 1 to 4. PileText and ScoreText read the live table through the window's State
 * and Model.
 */
#include "view/TableNames.h"

#include "game/Cards.h"
#include "view/AccessibleWindow.h"

#include <QCoreApplication>

namespace view {

namespace {

// Indexed by RankOf(card) minus one; the order here is the order of the ranks.
const char* const RankNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "hetes"),  QT_TRANSLATE_NOOP("TableAccessibility", "nyolcas"),
    QT_TRANSLATE_NOOP("TableAccessibility", "kilences"), QT_TRANSLATE_NOOP("TableAccessibility", "tízes"),
    QT_TRANSLATE_NOOP("TableAccessibility", "alsó"),   QT_TRANSLATE_NOOP("TableAccessibility", "felső"),
    QT_TRANSLATE_NOOP("TableAccessibility", "király"), QT_TRANSLATE_NOOP("TableAccessibility", "ász")};
// Indexed by SuitOf(card) minus one, so the suits are numbered 1 to 4.
const char* const SuitNames[] = {
    QT_TRANSLATE_NOOP("TableAccessibility", "Makk"), QT_TRANSLATE_NOOP("TableAccessibility", "Piros"),
    QT_TRANSLATE_NOOP("TableAccessibility", "Tök"), QT_TRANSLATE_NOOP("TableAccessibility", "Zöld")};

// The names above in the language shown.
QString Translated(const char* text)
{
    // The context must match the one in QT_TRANSLATE_NOOP, or no translation is found and Qt
    // returns the Hungarian source unchanged.
    return QCoreApplication::translate("TableAccessibility", text);
}

} // namespace

// Seat 1 is the player ("Te"), 2 to 4 the computers; the array index is seat minus one.
QString SeatName(int seat)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "Te"), QT_TRANSLATE_NOOP("TableAccessibility", "Jobb oldali játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "Szemközti játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "Bal oldali játékos")};
    return Translated(names[seat - 1]);
}

// The same seats in lower case with their article, for use inside a sentence.
QString SeatInSentence(int seat)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "te"), QT_TRANSLATE_NOOP("TableAccessibility", "a jobb oldali játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "a szemközti játékos"),
        QT_TRANSLATE_NOOP("TableAccessibility", "a bal oldali játékos")};
    return Translated(names[seat - 1]);
}

QString SeatWord(int seat)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "Te"), QT_TRANSLATE_NOOP("TableAccessibility", "Jobb"),
        QT_TRANSLATE_NOOP("TableAccessibility", "Szemben"), QT_TRANSLATE_NOOP("TableAccessibility", "Bal")};
    return Translated(names[seat - 1]);
}

// Only the first character is raised, and empty text comes back as it is: "alsó" gives "Alsó".
QString Capitalised(QString text)
{
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// -5 gives "−5" with the Unicode minus sign rather than a hyphen, 3 gives "+3", and 0 gives a bare
// "0".
QString Signed(int value)
{
    if (value < 0)
        return QStringLiteral("\u2212%1").arg(-value);
    return value > 0 ? QStringLiteral("+%1").arg(value) : QString::number(value);
}

QString SuitName(int card)
{
    return Translated(SuitNames[kebda::SuitOf(card) - 1]);
}

QString RankName(int card)
{
    return Translated(RankNames[kebda::RankOf(card) - 1]);
}

QString RankInSentence(int card)
{
    return RankName(card).toLower();
}

QString RankPlural(int card)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("TableAccessibility", "hetesek"),  QT_TRANSLATE_NOOP("TableAccessibility", "nyolcasok"),
        QT_TRANSLATE_NOOP("TableAccessibility", "kilencesek"), QT_TRANSLATE_NOOP("TableAccessibility", "tízesek"),
        QT_TRANSLATE_NOOP("TableAccessibility", "alsók"),    QT_TRANSLATE_NOOP("TableAccessibility", "felsők"),
        QT_TRANSLATE_NOOP("TableAccessibility", "királyok"), QT_TRANSLATE_NOOP("TableAccessibility", "ászok")};
    return Translated(names[kebda::RankOf(card) - 1]);
}

// Numbers outside 1..CardCount, such as 0, give an empty name. The translator's note lets a
// language swap suit and rank. If SuitOf gives 2 and RankOf gives 5, this reads "Piros alsó".
QString CardName(int card)
{
    if (card < 1 || card > kebda::CardCount)
        return QString();
    return QCoreApplication::translate("TableAccessibility", "%1 %2", "a card's name: suit, rank")
        .arg(SuitName(card), RankName(card));
}

// A First of 0 marks an empty pile. A start card out of range means any card may open it;
// otherwise the opening rank is named.
QString PileText(const AccessibleWindow& form, int pile)
{
    const kebda::GameState& s = form.State();
    const kebda::PileRecord& record = s.Piles[pile];
    if (record.First == 0) {
        // Before the deal's first card (and before the first deal) no rank is fixed yet.
        if (s.StartCard < 1 || s.StartCard > kebda::CardCount)
            return QCoreApplication::translate("TableAccessibility", "%1. sor: üres, bármelyik lap nyithatja").arg(pile);
        return QCoreApplication::translate("TableAccessibility", "%1. sor: üres, nyitólap: bármelyik %2")
            .arg(pile)
            .arg(RankInSentence(s.StartCard));
    }
    // The top card by its name: spoken, short codes such as "PA" (alsó) and "PÁ" (ász) sound alike.
    const QString text = QCoreApplication::translate("TableAccessibility", "%1 sor: %2").arg(SuitName(record.First),
                                                           CardName(form.Model().PileCard[pile]));
    // A count of eight matches the eight ranks in RankNames, so such a pile is told as full rather
    // than by its next card.
    if (record.Count >= 8)
        return text + QCoreApplication::translate("TableAccessibility", ", betelt");
    return text + QCoreApplication::translate("TableAccessibility", ", következik %1").arg(CardName(record.Next));
}

// Both branches translate the same source text under different notes, so a translation can give
// one card and several cards different forms.
QString CardCount(int count)
{
    return count == 1 ? QCoreApplication::translate("TableAccessibility", "%1 lap", "one card").arg(count)
                      : QCoreApplication::translate("TableAccessibility", "%1 lap", "several cards").arg(count);
}

// Seat 2 with 5 cards left reads "Jobb oldali játékos: 5 lap".
QString HandSizeText(const kebda::GameState& s, int seat)
{
    return QCoreApplication::translate("TableAccessibility", "%1: %2").arg(SeatName(seat), CardCount(s.CardsLeft[seat]));
}

QString ScoreText(const AccessibleWindow& form, int seat)
{
    const kebda::GameState& s = form.State();
    QString text = QCoreApplication::translate("TableAccessibility", "%1: %2 pont").arg(SeatName(seat)).arg(s.Scores[seat]);
    // The deal's gain is added only when it is non-zero: 40 points with a gain of -6 reads "40
    // pont (−6)".
    if (s.DealGains[seat] != 0)
        text += QStringLiteral(" (%1)").arg(Signed(s.DealGains[seat]));
    return text;
}

} // namespace view
