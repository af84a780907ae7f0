#pragma once

#include "WindowFixture.h"
#include "app/Form1.h"
#include "game/Cards.h"

#include <QDialog>
#include <QMouseEvent>
#include <QTest>

// Arranges a dealt table into the position a test needs, with the clock stopped so no
// computer moves in between. Call Show() when done.
namespace table_position {

// The help window, once the window has opened it.
inline QDialog* HelpWindowOf(TForm1& f) { return f.findChild<QDialog*>(QStringLiteral("HelpWindow")); }

inline void HumanToMove(TForm1& f)
{
    f.S.Turn = 1;
    f.B.TimerEnabled = false;
}

// The human's eight slots; 0 is a card already played.
inline void SetHand(TForm1& f, const kebda::HandRow& cards)
{
    f.S.Hands[1] = cards;
    f.S.CardsLeft[1] = 0;
    for (int slot = 1; slot <= 8; ++slot) {
        f.B.HandTag[slot] = cards[slot];
        f.B.HandVisible[slot] = cards[slot] != 0;
        f.S.CardsLeft[1] += cards[slot] != 0;
    }
}

// A pile opened by `first` with `top` lying on it.
inline void SetPile(TForm1& f, int pile, int first, int top)
{
    f.S.Piles[pile] = {first, 1, kebda::Inci(top), 0};
    f.B.PileTag[pile] = kebda::Inci(top);
    f.B.PileCard[pile] = top;
}

// Z10 opened the deal on the first pile, which now wants Z Alsó; P10 may open any empty pile.
inline const kebda::HandRow PlayUnderWay{1, 2, 12, 17, 18, 25, 29, 31};

inline void SetPlayUnderWay(TForm1& f)
{
    SetHand(f, PlayUnderWay);
    f.S.StartCard = 28;
    SetPile(f, 1, 28, 28);
    f.B.Offer.fill({});
}

inline void Show(TForm1& f)
{
    f.SyncControls();
    f.RepaintAll();
}

// Where a hand card can be grabbed: on the strip that no other card covers.
inline QPoint OnHandCard(int slot)
{
    return {110 + 46 * (slot - 1) + 20, 380};
}

// A real drag with the left button: press, move past the start distance, go, release.
inline void DragAndRelease(TForm1& f, QPoint from, QPoint to)
{
    QTest::mousePress(&f, Qt::LeftButton, {}, from);
    QTest::mouseMove(&f, from + QPoint(12, 0));
    QTest::mouseMove(&f, to);
    QTest::mouseRelease(&f, Qt::LeftButton, {}, to);
}

// The pointer moving with no button held (QTest would move the system cursor instead).
inline void HoverAt(TForm1& f, QPoint at)
{
    QMouseEvent move(QEvent::MouseMove, at, f.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f, &move);
}

} // namespace table_position

// The run's first deal, the human holding the start and to move, the clock stopped.
class HumanToMoveFixture : public WindowFixture {
protected:
    TForm1& Dealt()
    {
        TForm1& f = Open(7);
        f.NewGame();
        table_position::HumanToMove(f);
        table_position::Show(f);
        return f;
    }
};
