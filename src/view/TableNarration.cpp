/*
 * Builds the short spoken sentences for table events, each through QCoreApplication::translate in
 * the "TableNarration" context, so the shown language decides the words. Seats, cards and ranks
 * come from the TableNames helpers, so one seat or card sounds the same in every sentence. The
 * functions keep no state: they read only their arguments, a GameState or a deal's DealFacts.
 * PileNumber picks the article for a pile's number, and StartPricePart splits the start's price
 * between seat 1 and the seat it dealt with, so that ResultText can tell the card gain apart from
 * that price.
 */
#include "view/TableNarration.h"

#include "game/Cards.h"
#include "view/TableNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace view {

namespace {

// "az 1.", "a 2.": the article follows the number's sound.
QString PileNumber(int pile)
{
    // Only pile 1 takes "az". Each form is a whole translated pattern, so a translation can word
    // the two differently.
    return pile == 1 ? QCoreApplication::translate("TableNarration", "az %1. sor").arg(pile) : QCoreApplication::translate("TableNarration", "a %1. sor").arg(pile);
}

// What the start moved between seat 1 and the computer across the auction, for `seat`.
int StartPricePart(const kebda::DealFacts& deal, int seat)
{
    // What seat 1 received: +Price when it sold the start, −Price when it bought it, 0 for any
    // other outcome.
    int toSeatOne = 0;
    if (deal.Auction == kebda::AuctionOutcome::Sold)
        toSeatOne = deal.Price;
    else if (deal.Auction == kebda::AuctionOutcome::Bought)
        toSeatOne = -deal.Price;
    // The price only moved between seat 1 and OtherSeat, so it sums to zero. Sold at 5: seat 1
    // gets +5, OtherSeat −5, every other seat 0.
    if (seat == 1)
        return toSeatOne;
    return seat == deal.OtherSeat ? -toSeatOne : 0;
}

} // namespace

// openedPile 0 means the card opened no pile. Seat 2 opening pile 3 with the deal's first card
// reads "Jobb Zöld hetes, 3. sor, hetesek nyitnak."
QString MoveText(int seat, int card, int openedPile, bool firstCard)
{
    // No comma after the seat: its pause, on every move, is what the ear waits through most.
    QString text = QCoreApplication::translate("TableNarration", "%1 %2", "a move: seat, card").arg(SeatWord(seat), CardName(card));
    if (openedPile != 0)
        text += QCoreApplication::translate("TableNarration", ", %1. sor").arg(openedPile);
    if (firstCard)
        text += QCoreApplication::translate("TableNarration", ", %1 nyitnak").arg(RankPlural(card));
    return text + u'.';
}

QString PassText(int seat)
{
    // The human is told in the second person; the computers by their one-word seat.
    if (seat == 1)
        return QCoreApplication::translate("TableNarration", "Passzoltál.");
    return QCoreApplication::translate("TableNarration", "%1 passz.").arg(SeatWord(seat));
}

// Three cases, checked in order: the human holds the start and hears the offers; otherwise, with a
// price on seat 1, the human is offered the start; otherwise only who starts is said. With `keys`,
// each case ends with the keys that answer it.
QString AuctionText(const kebda::GameState& s, bool keys)
{
    QString text = QCoreApplication::translate("TableNarration", "Új osztás.");
    if (s.Starter == 1) {
        QStringList offers;
        // Only seats with a positive price count as offers. SeatWord is lowercased because it
        // stands inside the sentence: "ajánlat: jobb 3, bal 5."
        for (int seat = 2; seat <= 4; ++seat)
            if (s.StartPrice[seat] > 0)
                offers << QCoreApplication::translate("TableNarration", "%1 %2").arg(SeatWord(seat).toLower()).arg(s.StartPrice[seat]);
        // With no offer there is nothing to sell, so no keys are added even when `keys` is set.
        if (offers.isEmpty())
            return text + QCoreApplication::translate("TableNarration", " Te kezdesz, ajánlat nincs.");
        text += QCoreApplication::translate("TableNarration", " Te kezdesz, ajánlat: %1.").arg(offers.join(QStringLiteral(", ")));
        return keys ? text + QCoreApplication::translate("TableNarration", " Eladás: E, vagy tedd le az első lapot.") : text;
    }
    if (s.StartPrice[1] > 0) {
        text += QCoreApplication::translate("TableNarration", " %1 kezd, a kezdés ára %2.").arg(SeatWord(s.Starter)).arg(s.StartPrice[1]);
        return keys ? text + QCoreApplication::translate("TableNarration", " Megveszed: V, nem: P.") : text;
    }
    text += QCoreApplication::translate("TableNarration", " %1 kezd.").arg(SeatWord(s.Starter));
    return keys ? text + QCoreApplication::translate("TableNarration", " Tovább: P.") : text;
}

QString SaleText(int buyer, int price)
{
    // The buyer now opens, so the sentence names it after the price.
    return QCoreApplication::translate("TableNarration", "Eladtad a kezdést %1 pontért. %2 kezd.").arg(price).arg(SeatWord(buyer));
}

QString PurchaseText(int price)
{
    return QCoreApplication::translate("TableNarration", "Megvetted a kezdést %1 pontért.").arg(price);
}

QString DeclineText()
{
    // Who starts was said with the price.
    return QCoreApplication::translate("TableNarration", "Nem vetted meg.");
}

QString YourMoveText()
{
    return QCoreApplication::translate("TableNarration", "Te jössz.");
}

QString NotYourMoveText()
{
    return QCoreApplication::translate("TableNarration", "Most nem te következel.");
}

QString RefusalText(const kebda::GameState& s, int pile)
{
    // This test comes first: while it is not the human's turn, or after the deal, no pile's state
    // is worth explaining.
    if (s.Turn != 1 || s.GameOver)
        return NotYourMoveText();
    const kebda::PileRecord& record = s.Piles[pile];
    // First 0 marks a pile with no card yet. Only the start card's rank may open it, so that rank
    // is named.
    if (record.First == 0)
        return QCoreApplication::translate("TableNarration", "%1 nem veszi el: üres sort csak %2 nyithat.").arg(Capitalised(PileNumber(pile)), RankInSentence(s.StartCard));
    const QString name = QCoreApplication::translate("TableNarration", "A %1 sor nem veszi el:").arg(SuitName(record.First));
    // A Count of 8 or more is said as a full pile. Any other pile names the card it needs next.
    if (record.Count >= 8)
        return QCoreApplication::translate("TableNarration", "%1 betelt.").arg(name);
    return QCoreApplication::translate("TableNarration", "%1 %2 következik.").arg(name, CardName(record.Next));
}

QString NoPileTakesText(int card)
{
    return QCoreApplication::translate("TableNarration", "%1: egyik sor sem veszi el.").arg(CardName(card));
}

QString EmptySlotText(int slot)
{
    // Slots 1 and 5 take "Az", the other numbers "A", as with PileNumber.
    const QString text = slot == 1 || slot == 5 ? QCoreApplication::translate("TableNarration", "Az %1. hely üres.") : QCoreApplication::translate("TableNarration", "A %1. hely üres.");
    return text.arg(slot);
}

QString PassRefusedText()
{
    return QCoreApplication::translate("TableNarration", "Nem passzolhatsz: van lerakható lapod.");
}

QString HintText(int card)
{
    return QCoreApplication::translate("TableNarration", "Tipp: %1.").arg(CardName(card));
}

QString HintToPassText()
{
    return QCoreApplication::translate("TableNarration", "Tipp: passzolj (P).");
}

QString ResultText(const kebda::DealFacts& deal, const kebda::PerPlayer<int>& cardsLeft)
{
    // The winner's gain for the cards first; each other seat paid a point a card left (two when
    // doubled), so the cards say the losses; the start's price apart, as it changed hands.
    const int winnerPrice = StartPricePart(deal, deal.Winner);
    // Gains holds the winner's whole change, the start's price included. Taking the winner's part
    // out leaves the cards alone: Gains 17 after selling the start for 5 says "+12".
    const QString gain = Signed(deal.Gains[deal.Winner] - winnerPrice);
    QString text = deal.Winner == 1 ? QCoreApplication::translate("TableNarration", "Vége, nyertél %1").arg(gain)
                                    : QCoreApplication::translate("TableNarration", "Vége, %1 nyert %2").arg(SeatWord(deal.Winner), gain);
    // Multiplier above 1 is said simply as double, whatever its value.
    if (deal.Multiplier > 1)
        text += QCoreApplication::translate("TableNarration", ", dupla pontért");
    QStringList left;
    // Every seat but the winner, the human included when it lost, with the cards it was left with.
    for (int seat = 1; seat <= 4; ++seat)
        if (seat != deal.Winner)
            left << QCoreApplication::translate("TableNarration", "%1 %2").arg(SeatWord(seat).toLower()).arg(cardsLeft[seat]);
    text += QStringLiteral(". ") + QCoreApplication::translate("TableNarration", "Lapok: %1.").arg(left.join(QStringLiteral(", ")));
    // Said only when the start changed hands with seat 1, with both parts signed: "Kezdés: te +5,
    // jobb −5."
    if (StartPricePart(deal, 1) != 0)
        text += QCoreApplication::translate("TableNarration", " Kezdés: %1 %2, %3 %4.")
                    .arg(SeatWord(1).toLower(), Signed(StartPricePart(deal, 1)), SeatWord(deal.OtherSeat).toLower(),
                         Signed(StartPricePart(deal, deal.OtherSeat)));
    // ToppedUp adds the top-up sentence after everything else.
    if (deal.ToppedUp)
        text += QCoreApplication::translate("TableNarration", " Valakinek 20 alá csökkent a pontja, ezért mindenki 100 pontot kapott.");
    return text;
}

QString CardsLeftText(const kebda::GameState& s)
{
    QStringList seats;
    // Only the computer seats 2..4, since the human knows its own hand.
    for (int seat = 2; seat <= 4; ++seat)
        seats << QCoreApplication::translate("TableNarration", "%1 %2").arg(SeatWord(seat).toLower()).arg(s.CardsLeft[seat]);
    return QCoreApplication::translate("TableNarration", "Lapok: %1.").arg(seats.join(QStringLiteral(", ")));
}

QString KeysText()
{
    return QCoreApplication::translate("TableNarration", "Lerakás: Enter, tipp: H, mi történt: T, lapok: L, súgó: F1.");
}

QString ContinuedText()
{
    return QCoreApplication::translate("TableNarration", "A megszakadt osztás folytatódik.");
}

QString AbandonedText()
{
    return QCoreApplication::translate("TableNarration", "Az előző osztás félbemaradt.");
}

QString NothingSinceText()
{
    return QCoreApplication::translate("TableNarration", "A lapod óta nem történt semmi.");
}

QString LevelText(const QString& level)
{
    return QCoreApplication::translate("TableNarration", "Kebda, %1 szint.").arg(level.toLower());
}

} // namespace view
