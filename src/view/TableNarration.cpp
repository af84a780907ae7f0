#include "view/TableNarration.h"

#include "game/Cards.h"
#include "view/TableNames.h"

#include <QCoreApplication>
#include <QStringList>

namespace view {

QString MoveText(int seat, int card)
{
    return QCoreApplication::translate("TableNarration", "%1: %2 a %3 sorra.")
        .arg(Capitalised(SeatInSentence(seat)), CardName(card), SuitName(card));
}

QString PassText(int seat)
{
    if (seat == 1)
        return QCoreApplication::translate("TableNarration", "Passzoltál.");
    return QCoreApplication::translate("TableNarration", "%1 passzol.").arg(Capitalised(SeatInSentence(seat)));
}

QString AuctionText(const kebda::GameState& s)
{
    QString text = QCoreApplication::translate("TableNarration", "Új osztás.");
    if (s.Starter == 1) {
        QStringList offers;
        for (int seat = 2; seat <= 4; ++seat)
            if (s.StartPrice[seat] > 0)
                offers << QCoreApplication::translate("TableNarration", "%1 %2 pontot").arg(SeatInSentence(seat)).arg(s.StartPrice[seat]);
        text += QCoreApplication::translate("TableNarration", " Te kezdesz.");
        if (offers.isEmpty())
            return text + QCoreApplication::translate("TableNarration", " A kezdésért senki sem ajánlott. Tedd le az első lapot.");
        return text + QCoreApplication::translate("TableNarration", " A kezdésért ajánlott: %1. Eladás a legjobb ajánlatért: E, vagy tedd le az első lapot.")
                          .arg(offers.join(QStringLiteral(", ")));
    }
    text += QCoreApplication::translate("TableNarration", " %1 kezd.").arg(Capitalised(SeatInSentence(s.Starter)));
    if (s.StartPrice[1] > 0)
        return text + QCoreApplication::translate("TableNarration", " A kezdést %1 pontért adja. Megveszed: V, nem veszed meg: P.").arg(s.StartPrice[1]);
    return text + QCoreApplication::translate("TableNarration", " Tovább: P.");
}

QString SaleText(int buyer, int price)
{
    return QCoreApplication::translate("TableNarration", "Eladtad a kezdést %1 pontért. %2 kezd.")
        .arg(price)
        .arg(Capitalised(SeatInSentence(buyer)));
}

QString PurchaseText(int price)
{
    return QCoreApplication::translate("TableNarration", "Megvetted a kezdést %1 pontért. Tedd le az első lapot.").arg(price);
}

QString DeclineText(int starter)
{
    return QCoreApplication::translate("TableNarration", "Nem vetted meg a kezdést. %1 kezd.").arg(Capitalised(SeatInSentence(starter)));
}

QString YourMoveText()
{
    return QCoreApplication::translate("TableNarration", "Te következel.");
}

QString RefusalText(const kebda::GameState& s, int pile)
{
    if (s.Turn != 1 || s.GameOver)
        return QCoreApplication::translate("TableNarration", "Most nem te következel.");
    const kebda::PileRecord& record = s.Piles[pile];
    if (record.First == 0) {
        // "Az 1.", "A 2.": the article follows the number's sound.
        const QString text = pile == 1 ? QCoreApplication::translate("TableNarration", "Az %1. sor nem veszi el: üres sort csak %2 nyithat.")
                                       : QCoreApplication::translate("TableNarration", "A %1. sor nem veszi el: üres sort csak %2 nyithat.");
        return text.arg(pile).arg(RankName(s.StartCard));
    }
    const QString name = QCoreApplication::translate("TableNarration", "A %1 sor nem veszi el:").arg(SuitName(record.First));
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
    const QString text = slot == 1 || slot == 5 ? QCoreApplication::translate("TableNarration", "Az %1. hely üres.")
                                                : QCoreApplication::translate("TableNarration", "A %1. hely üres.");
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

QString ResultText(const kebda::DealFacts& deal)
{
    const QString winner = deal.Winner == 1 ? QCoreApplication::translate("TableNarration", "Az osztás véget ért: te nyertél")
                                            : QCoreApplication::translate("TableNarration", "Az osztás véget ért: %1 nyert")
                                                  .arg(SeatInSentence(deal.Winner));
    QString text = winner + (deal.Multiplier > 1 ? QCoreApplication::translate("TableNarration", ", dupla pontért.") : QStringLiteral("."));
    QStringList gains;
    for (int seat = 1; seat <= 4; ++seat)
        gains << QCoreApplication::translate("TableNarration", "%1: %2").arg(SeatName(seat), Signed(deal.Gains[seat]));
    text += QCoreApplication::translate("TableNarration", " Pontok: %1.").arg(gains.join(QStringLiteral(", ")));
    if (deal.ToppedUp)
        text += QCoreApplication::translate("TableNarration", " Valakinek 20 alá csökkent a pontja, ezért mindenki 100 pontot kapott.");
    return text;
}

QString ContinuedText()
{
    return QCoreApplication::translate("TableNarration", "A megszakadt osztás folytatódik.");
}

} // namespace view
