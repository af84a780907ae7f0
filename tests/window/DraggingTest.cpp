/*
 * Tests dragging hand cards on a dealt table, mostly through real QTest presses, moves and
 * releases, and once through the view's drag handlers directly. They check that the lift saves
 * what lies under the card into BackBitmap, where a released card lands, and that a refused or
 * stray drop puts the card back in its slot. They also check that no trace of a drag stays, by
 * comparing the canvas with a fresh repaint. The last test plays a whole deal by drags and checks
 * the score file it saves.
 */
#include "TablePosition.h"
#include "WindowFixture.h"

#include "ai/Dobas.h"
#include "game/ScoreFile.h"
#include "view/Dragging.h"
#include "view/HelpAndHint.h"
#include "view/TableColors.h"

using namespace table_position;

namespace {

// Held as QRgb so it compares directly with QImage::pixel results.
const QRgb Teal = view::Teal.rgb();

// Whatever a drag drew must be gone: the canvas equals a fresh paint of the table. The lift
// draws the left neighbour a full card high, one row more than H2 and H6 show of it, and
// that row may stay; it is left out.
void ExpectTableAsPainted(TForm1& f)
{
    // A copy is needed because RepaintAll paints into the same canvas image that is read next.
    const QImage shown = f.WindowCanvas().Image().copy();
    f.RepaintAll();
    const QImage& painted = f.WindowCanvas().Image();
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            differing += y != 440 && shown.pixel(x, y) != painted.pixel(x, y);
    EXPECT_EQ(differing, 0);
}

QRgb CardPixel(const TForm1& f, int card, int x, int y)
{
    return f.CardImages[card].pixel(x, y);
}

} // namespace

using Dragging = HumanToMoveFixture;

TEST_F(Dragging, DuringAComputersMoveNothingIsDrawnOrPlaced)
{
    TForm1& f = Dealt();
    // The turn goes to a computer seat, so the drag below must change nothing at all.
    f.S.Turn = 2;
    const QImage before = f.WindowCanvas().Image().copy();
    const kebda::HandRow hand = f.S.Hands[1];

    DragAndRelease(f, OnHandCard(3), f.DP->Bounds().center());

    EXPECT_TRUE(before == f.WindowCanvas().Image());
    EXPECT_EQ(f.S.Hands[1], hand);
    // All zero tags show that no pile received a card.
    EXPECT_EQ(f.B.PileTag, (kebda::PerPlayer<int>{0, 0, 0, 0}));
    EXPECT_EQ(f.S.Turn, 2);
}

TEST_F(Dragging, LiftingTakesTheVisibleStripOrTheWholeCardAndRedrawsTheLeftNeighbour)
{
    struct Case {
        const char* name;
        int slot;
        bool rightNeighbourPlayed;
        int width;
    };
    // Hand slots are 46 pixels apart and a card is 80 wide. A covered card shows only a 46-pixel
    // strip, while the last card, or one whose right neighbour has been played, shows all 80.
    for (const Case& c : {Case{"a middle card", 4, false, 46}, Case{"the first card", 1, false, 46},
                          Case{"the last card", 8, false, 80}, Case{"a card whose right neighbour is played", 4, true, 80}}) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        kebda::HandRow hand = f.S.Hands[1];
        if (c.rightNeighbourPlayed)
            hand[c.slot + 1] = 0;
        SetHand(f, hand);
        Show(f);
        const QImage before = f.WindowCanvas().Image().copy();

        QTest::mousePress(&f, Qt::LeftButton, {}, OnHandCard(c.slot));
        // A 12-pixel move after the press is what starts the drag.
        QTest::mouseMove(&f, OnHandCard(c.slot) + QPoint(12, 0));

        // The drag has started, but the card has not moved yet.
        EXPECT_FALSE(f.S.DragIdle);
        EXPECT_TRUE(before == f.WindowCanvas().Image());
        const QImage& back = f.BackBitmap;
        const int left = 110 + 46 * (c.slot - 1);
        // The last column of the lifted area holds the bare table colour in the snapshot.
        EXPECT_EQ(back.pixel(left + c.width - 1, 380), Teal);
        if (c.width == 46) {
            // At left + 56 the snapshot shows the right neighbour, which starts at left + 46, so
            // this is its column 10.
            EXPECT_EQ(back.pixel(left + 56, 380), CardPixel(f, hand[c.slot + 1], 10, 70));
        } else {
            EXPECT_EQ(back.pixel(left + c.width, 380), before.pixel(left + c.width, 380));
        }
        if (c.slot > 1) {
            // The left neighbour starts at left - 46, so left + 14 is its column 60, now drawn
            // whole in the snapshot.
            EXPECT_EQ(back.pixel(left + 14, 380), CardPixel(f, hand[c.slot - 1], 60, 70));
        }
        QTest::mouseRelease(&f, Qt::LeftButton, {}, OnHandCard(c.slot) + QPoint(12, 0));
    }
}

TEST_F(Dragging, AReleasedCardGoesOnThePileUnderThePointerElseOnTheFirstThatTakesIt)
{
    struct Case {
        const char* name;
        bool playUnderWay;
        int slot;
        QPoint release;
        int pile;
    };
    // A release over a pile that takes the card places it there, even one pixel past the pile's
    // right side. A release on the table, a label or the button falls back to the first pile that
    // takes the card.
    const Case cases[] = {
        {"the first card over the third pile", false, 3, {366, 187}, 3},
        {"the first card one pixel right of the third pile", false, 3, {407, 187}, 3},
        {"the first card on the bare table", false, 3, {600, 300}, 1},
        {"the first card on a score label", false, 3, {363, 281}, 1},
        {"the first card on the pass button", false, 3, {470, 281}, 1},
        {"an opening card over the fourth pile", true, 3, {468, 187}, 4},
        {"an opening card on the bare table", true, 3, {600, 300}, 2},
        {"a card the pile under the pointer refuses", true, 7, {366, 187}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        if (c.playUnderWay) {
            SetPlayUnderWay(f);
            Show(f);
        }
        const int card = f.S.Hands[1][c.slot];

        DragAndRelease(f, OnHandCard(c.slot), c.release);

        EXPECT_EQ(f.S.Hands[1][c.slot], 0);
        EXPECT_EQ(f.B.PileCard[c.pile], card);
        EXPECT_FALSE(f.HandImage(c.slot)->Visible());
        EXPECT_EQ(f.S.Turn, 101);
        EXPECT_TRUE(f.S.DragIdle);
        const QPoint pile = f.PileImage(c.pile)->Bounds().topLeft();
        // The pile now shows the card's own pixel at its (40, 65).
        EXPECT_EQ(f.WindowCanvas().Image().pixel(pile + QPoint(40, 65)), CardPixel(f, card, 40, 65));
        ExpectTableAsPainted(f);
    }
}

TEST_F(Dragging, ACardNoPileTakesIsShownInItsSlotAgain)
{
    TForm1& f = Dealt();
    SetPlayUnderWay(f);
    Show(f);
    const QImage before = f.WindowCanvas().Image().copy();

    DragAndRelease(f, OnHandCard(1), f.DP->Bounds().center());

    // The refused card is back in its slot, the turn stays with the human and the canvas is as
    // before.
    EXPECT_EQ(f.S.Hands[1], PlayUnderWay);
    EXPECT_TRUE(f.HandImage(1)->Visible());
    EXPECT_EQ(f.S.Turn, 1);
    EXPECT_TRUE(before == f.WindowCanvas().Image());
}

TEST_F(Dragging, ADropWhoseDragNeverStartedCopiesBackNoOldSnapshot)
{
    TForm1& f = Dealt();
    SetPlayUnderWay(f);
    Show(f);
    // What an earlier drag left: a snapshot and a last position that no longer mean anything.
    f.BackBitmap.fill(Qt::red);
    f.S.DragLastX = 223;
    f.S.DragLastY = 122;
    f.B.HintHandVisible = true;
    f.SyncControls();
    // DragIdle shows no drag ever started, so the drop must not copy the red snapshot onto the
    // canvas.
    ASSERT_TRUE(f.S.DragIdle);

    bool accept = false;
    // A null target stands for the bare table under the pointer.
    view::OnDragOver(f, {nullptr, f.H3, f.DP->Bounds().center()}, accept);  // over the bare table
    view::OnDragDrop(f, {f.DP, f.H3, f.DP->Bounds().center()});

    EXPECT_EQ(f.S.Hands[1][3], 0) << "the card is still played";
    EXPECT_FALSE(f.HintHand->Visible());
    const QImage& shown = f.WindowCanvas().Image();
    int red = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            red += shown.pixel(x, y) == qRgb(255, 0, 0);
    // Not one red pixel may reach the canvas.
    EXPECT_EQ(red, 0);
}

TEST_F(Dragging, ACardReleasedWhereNothingTakesDropsStaysUntilThePointerCrossesTheTable)
{
    struct Case {
        const char* name;
        QPoint release;
    };
    for (const Case& c : {Case{"Start", {25, 422}}, Case{"an offer button", {317, 93}}}) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        ASSERT_TRUE(f.SL3->Visible());
        const int slot = 3;
        const int card = f.S.Hands[1][slot];

        DragAndRelease(f, OnHandCard(slot), c.release);

        // Grabbed 32 pixels right of the card's left edge and 70 below its top.
        const QPoint cardAt = c.release - QPoint(32, 70);
        EXPECT_FALSE(f.S.DragIdle);
        EXPECT_EQ(QPoint(f.S.DragLastX, f.S.DragLastY), cardAt);
        const QImage& canvas = f.WindowCanvas().Image();
        EXPECT_EQ(canvas.pixel(cardAt + QPoint(40, 20)), CardPixel(f, card, 40, 20));
        // The slot shows the table colour because the card was lifted out of the hand.
        EXPECT_EQ(canvas.pixel(OnHandCard(slot) + QPoint(20, 0)), Teal);  // lifted out of the hand
        EXPECT_EQ(f.S.Hands[1][slot], card);

        // Crossing the bare table ends the pending drag and puts the card back in its slot.
        HoverAt(f, {600, 300});

        EXPECT_TRUE(f.S.DragIdle);
        EXPECT_TRUE(f.HandImage(slot)->Visible());
        // With the lifted card back, the slot shows the card's column 60 again.
        EXPECT_EQ(canvas.pixel(OnHandCard(slot) + QPoint(20, 0)), CardPixel(f, card, 60, 70));
        ExpectTableAsPainted(f);
    }
}

TEST_F(Dragging, DragsOfOtherControlsAreNotCardDrags)
{
    struct Case {
        const char* name;
        QPoint grab;
    };
    // These points lie on controls that are not hand cards, so the drag must leave no snapshot, no
    // offset and no placed card.
    for (const Case& c : {Case{"the turn arrow", {316, 280}}, Case{"a score label", {363, 281}}}) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        const QImage before = f.WindowCanvas().Image().copy();
        const kebda::HandRow hand = f.S.Hands[1];

        DragAndRelease(f, c.grab, f.DM->Bounds().center());

        EXPECT_TRUE(before == f.WindowCanvas().Image());
        EXPECT_TRUE(f.BackBitmap.isNull());
        EXPECT_EQ(f.S.Hands[1], hand);
        EXPECT_EQ(f.B.PileTag, (kebda::PerPlayer<int>{0, 0, 0, 0}));
        EXPECT_TRUE(f.S.DragIdle);
        EXPECT_EQ(f.S.DragOffsetX, 0);
    }
}

TEST_F(Dragging, ADragStartedUnderTheHintUsesThePictureTakenBeforeTheHintShowed)
{
    TForm1& f = Dealt();
    view::HelpRightClick(f, Qt::RightButton);
    ASSERT_TRUE(f.HintHand->Visible());
    f.BackBitmap.setPixel(5, 5, qRgb(255, 0, 0));  // marks this capture

    const int slot = f.S.StartChoice[1].Slot;
    QTest::mousePress(&f, Qt::LeftButton, {}, OnHandCard(slot));
    QTest::mouseMove(&f, OnHandCard(slot) + QPoint(12, 0));

    EXPECT_FALSE(f.HintHand->Visible());
    // The marker survives, so the lift kept the picture captured before the hint and took no new
    // one. Its slot area is still the table colour.
    EXPECT_EQ(f.BackBitmap.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(f.BackBitmap.pixel(110 + 46 * (slot - 1) + 45, 380), Teal);
}

TEST_F(Dragging, AWholeDealPlayedWithRealDragsReachesItsSettlement)
{
    TForm1& f = Open(20261213);
    f.NewGame();
    int humanCards = 0;
    // The cap of 400 ticks stops the loop if the deal never ends.
    for (int ticks = 0; f.GoTimer.Enabled() && ticks < 400; ++ticks) {
        kebda::GameState& s = f.S;
        if (s.Turn == 0)
            QTest::mouseClick(f.PASS, Qt::LeftButton);
        if (s.Turn == 1) {
            // Released on the bare table, the card goes on the first pile that takes it.
            const int slot = s.StartCard == kebda::NoStartCard ? s.StartChoice[1].Slot : [&] {
                kebda::HandRow copy = s.Hands[1];
                int scratch = s.CardsLeft[1];
                s.DebugPlayer = 1;
                kebda::Dobas(s, f.B, f, copy, scratch);
                return s.LastMove;
            }();
            if (slot == 0) {
                QTest::mouseClick(f.PASS, Qt::LeftButton);
            } else {
                DragAndRelease(f, OnHandCard(slot), {600, 300});
                ASSERT_EQ(s.Hands[1][slot], 0) << "tick " << ticks;
                ++humanCards;
            }
            ASSERT_NE(s.Turn, 1) << "tick " << ticks;
        }
        f.GoTimerOn();
    }
    ASSERT_TRUE(f.S.GameOver);
    EXPECT_GT(humanCards, 0);
    // With eight cards dealt, the cards gone from the human's hand equal the drags that placed a
    // card.
    EXPECT_EQ(8 - f.S.CardsLeft[1], humanCards);
    // The score file must be readable and hold the same scores the form saved.
    const kebda::ReadOutcome saved = kebda::ReadScoreFile(ScoreFile());
    ASSERT_EQ(saved.Status, kebda::ReadStatus::Read);
    EXPECT_EQ(saved.Contents.Scores, f.S.SavedScores);
    ExpectTableAsPainted(f);
}
