/*
 * Tests the window's keyboard play against its mouse play. Each test deals a table through
 * HumanToMoveFixture and sends keys through keyboard_keys to the focused control. It then reads
 * the selection from f.Keyboard, the game from S and B, and the gold frame from the canvas or the
 * back bitmap. StateOf gathers everything a key may change into one comparable TableState. That
 * lets a test require that keys did exactly what a drop did, or nothing at all.
 */
#include "KeyboardKeys.h"
#include "TablePosition.h"

#include "game/Auction.h"
#include "view/KeyboardPlay.h"
#include "view/TableColors.h"

#include <functional>

#include <QToolTip>

using namespace table_position;
using namespace keyboard_keys;

namespace {

// Pixel checks compare exact QRgb values, so only this colour at a sampled point counts as the
// frame.
const QRgb Gold = qRgb(255, 204, 0);

// Where the frame's gold band crosses the left edge of the card in `slot`.
QPoint FrameLeftEdge(int slot)
{
    // Hand cards start at x 110 and step 46 pixels; slot 3 gives 110 + 92 - 2 = 200, two pixels
    // left of the card, at the height the gap check below also samples.
    return {110 + 46 * (slot - 1) - 2, 380};
}

// What a key may change: the deal, the scores and what the buttons show.
struct TableState {
    kebda::HandRows Hands;
    kebda::PileRecords Piles;
    kebda::PerPlayer<int> Scores, DealGains, CardsLeft, PileTag, PileCard;
    int Turn, StartCard, TargetPile, Buyer;
    kebda::Indexed<bool, 1, 8> HandVisible;
    kebda::ButtonModel Pass;
    kebda::PerPlayer<kebda::ButtonModel> Offer;
    // The defaulted comparison covers every member, so one changed tag, caption or hint fails it;
    // tests wrap it in EXPECT_TRUE, so a failure does not name the field.
    bool operator==(const TableState&) const = default;
};

// Reads from both S (the rules) and B (what the board shows); the brace order must follow
// TableState's member order, where PileTag and PileCard take the two PerPlayer slots after
// CardsLeft.
TableState StateOf(const TForm1& f)
{
    const kebda::GameState& s = f.S;
    return {s.Hands,        s.Piles,      s.Scores,      s.DealGains, s.CardsLeft,   f.B.PileTag, f.B.PileCard, s.Turn,
            s.StartCard,    s.TargetPile, s.Buyer,       f.B.HandVisible, f.B.Pass, f.B.Offer};
}

// Z10 opened the first pile; the hand holds no ten and no Z Alsó, so nothing fits anywhere.
void NothingFits(TForm1& f)
{
    SetHand(f, {1, 2, 9, 10, 17, 18, 25, 26});
    f.S.StartCard = 28;
    SetPile(f, 1, 28, 28);
    kebda::HideOffers(f.B);
}

} // namespace

using KeyboardPlay = HumanToMoveFixture;

TEST_F(KeyboardPlay, TheFrameShowsOnlyAfterAKeyAndLeavesWhenTheMouseIsUsed)
{
    TForm1& f = Dealt();
    const QImage& canvas = f.WindowCanvas().Image();
    // Before any key no slot is framed; the steps below show that the first Right frames slot 1
    // rather than moving to slot 2.
    EXPECT_NE(canvas.pixel(FrameLeftEdge(1)), Gold);
    EXPECT_FALSE(f.Keyboard->Shown());

    struct Step {
        const char* keys;
        int slot;
    };
    // The first arrow shows where the selection stands; digits jump; arrows stop at the ends.
    for (const Step& step : {Step{"Right", 1}, Step{"Right", 2}, Step{"6", 6}, Step{"Left", 5}, Step{"8", 8},
                             Step{"Right", 8}, Step{"1", 1}, Step{"Left", 1}}) {
        SCOPED_TRACE(step.keys);
        Press(f, step.keys);
        EXPECT_EQ(f.Keyboard->Slot(), step.slot);
        EXPECT_TRUE(f.Keyboard->Shown());
        // Exactly one of the eight slots may be gold per step, which also catches a frame left
        // behind at the previous slot.
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_EQ(canvas.pixel(FrameLeftEdge(slot)) == Gold, slot == step.slot) << "slot " << slot;
    }

    // A played slot is skipped; a digit naming it leaves the selection where it is.
    kebda::HandRow hand = f.S.Hands[1];
    // Zero marks a played card, as the drop test's guard shows; the selection stands at 1 from the
    // last step, so Right must skip slot 2 and land on 3.
    hand[2] = 0;
    SetHand(f, hand);
    Show(f);
    Press(f, "Right");
    EXPECT_EQ(f.Keyboard->Slot(), 3);
    Press(f, "2");
    EXPECT_EQ(f.Keyboard->Slot(), 3);

    // Hovering alone keeps the frame; only a real press and release hide it and clear the gold at
    // slot 3, where the selection stood.
    HoverAt(f, {600, 300});
    EXPECT_TRUE(f.Keyboard->Shown());
    QTest::mousePress(&f, Qt::LeftButton, {}, {600, 300});
    QTest::mouseRelease(&f, Qt::LeftButton, {}, {600, 300});
    EXPECT_FALSE(f.Keyboard->Shown());
    EXPECT_NE(canvas.pixel(FrameLeftEdge(3)), Gold);
}

TEST_F(KeyboardPlay, ADragAfterKeysCarriesNoFrameAlong)
{
    TForm1& f = Dealt();
    Press(f, "4");
    ASSERT_TRUE(f.Keyboard->Shown());
    // The press starts on the framed card and the 12-pixel move turns it into a drag, which
    // DragIdle going false confirms.
    QTest::mousePress(&f, Qt::LeftButton, {}, OnHandCard(4));
    QTest::mouseMove(&f, OnHandCard(4) + QPoint(12, 0));
    ASSERT_FALSE(f.S.DragIdle);
    // BackBitmap is what the drag paints behind the card; neither the left edge nor the point 86
    // pixels to its right may hold gold, so no part of the frame is captured.
    EXPECT_NE(f.BackBitmap.pixel(FrameLeftEdge(4)), Gold);
    EXPECT_NE(f.BackBitmap.pixel(FrameLeftEdge(4) + QPoint(86, 0)), Gold);
    // Releasing over the bare table ends the drag before the test finishes.
    QTest::mouseRelease(&f, Qt::LeftButton, {}, {600, 300});
}

TEST_F(KeyboardPlay, EnterPlaysTheCardAsADropOnTheTableDoes)
{
    struct Case {
        const char* name;
        bool playUnderWay;
        int slot;
    };
    // Three positions: the untouched deal's first card from slot 3, slot 5 continuing pile 1, and
    // slot 2 opening another pile.
    for (const Case& c : {Case{"the deal's first card", false, 3}, Case{"a card that continues a pile", true, 5},
                          Case{"a card that opens a pile", true, 2}}) {
        SCOPED_TRACE(c.name);
        // The same position twice: once played by a drop on the bare table, once by keys.
        auto position = [&](TForm1& f) {
            if (c.playUnderWay) {
                // Z10 opened the first pile; M10 in slot 2 opens another, Z Alsó in 5 continues.
                SetHand(f, {1, 4, 9, 10, 29, 18, 25, 26});
                f.S.StartCard = 28;
                SetPile(f, 1, 28, 28);
                kebda::HideOffers(f.B);
                Show(f);
            }
        };
        TForm1& dropped = Dealt();
        position(dropped);
        DragAndRelease(dropped, OnHandCard(c.slot), {600, 300});
        const TableState byDrop = StateOf(dropped);
        // If the drop had been refused, equal states would prove nothing, so the played slot must
        // be empty first.
        ASSERT_EQ(byDrop.Hands[1][c.slot], 0);

        TForm1& f = Dealt();
        position(f);
        // A digit selects the slot and Enter plays it, for example "5" then "Enter" in the second
        // case.
        Press(f, std::to_string(c.slot));
        Press(f, "Enter");

        // Whole-state equality includes TargetPile, so Enter must choose the same pile the table
        // drop chose.
        EXPECT_TRUE(StateOf(f) == byDrop);
        EXPECT_FALSE(f.S.Flying);
        // The flight started from the hand with the card already gone from it.
        const QPoint gap(110 + 46 * (c.slot - 1) + 40, 380);
        EXPECT_EQ(f.BackBitmap.pixel(gap), view::Teal.rgb());
        // The flight leaves nothing behind: the table is what a full repaint paints.
        const QImage afterFlight = f.WindowCanvas().Image().copy();
        f.RepaintAll();
        EXPECT_TRUE(f.WindowCanvas().Image() == afterFlight);
        // The selection moved on to the nearest card still held.
        EXPECT_NE(f.S.Hands[1][f.Keyboard->Slot()], 0);
    }
}

TEST_F(KeyboardPlay, ShiftWithADigitKeyPlaysOnThatPileWhateverTheLayoutTypes)
{
    struct Case {
        const char* name;
        KeyStroke key;
        int pile;
    };
    const Case cases[] = {
        {"Hungarian layout: Shift+1 types an apostrophe", {Qt::Key_Apostrophe, Qt::ShiftModifier, 10, "'"}, 1},
        {"US layout: Shift+1 types an exclamation mark", {Qt::Key_Exclam, Qt::ShiftModifier, 10, "!"}, 1},
        {"Hungarian layout: Shift+4 types an exclamation mark", {Qt::Key_Exclam, Qt::ShiftModifier, 13, "!"}, 4},
        {"a digit with Shift, as the keypad gives it", {Qt::Key_3, Qt::ShiftModifier | Qt::KeypadModifier, 0, "3"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        // Slot 2 is selected first; its card must become the shown card of pile c.pile and leave
        // the hand.
        Press(f, "2");
        const int card = f.S.Hands[1][2];
        // Key_Exclam with scan code 10 must reach pile 1 and with 13 pile 4, so the pile follows
        // the scan code, not the key code or the typed text; the keypad case has scan code 0 and
        // goes by Key_3.
        Send(f, c.key);
        EXPECT_EQ(f.B.PileCard[c.pile], card);
        EXPECT_EQ(f.S.Hands[1][2], 0);
    }
}

TEST_F(KeyboardPlay, EveryRefusalByKeyLeavesTheGameAsItWas)
{
    struct Case {
        const char* name;
        std::function<void(TForm1&)> position;
        const char* key;
    };
    const Case cases[] = {
        {"Enter when no pile takes the card", NothingFits, "Enter"},
        {"Shift+2 on an empty pile, wrong rank", NothingFits, "Shift+2"},
        {"Shift+1 on a pile that wants another card", NothingFits, "Shift+1"},
        {"Enter during a computer's move", [](TForm1& f) { f.S.Turn = 2; }, "Enter"},
        {"Enter after the deal is over", [](TForm1& f) { f.S.GameOver = true; }, "Enter"},
        {"Enter while a card flies", [](TForm1& f) { f.S.Flying = true; }, "Enter"},
        {"V with the buy button hidden", [](TForm1& f) { f.B.Offer[1].Visible = false; }, "V"},
        {"P with a refused pass greying the pass button",
         [](TForm1& f) {
             NothingFits(f);
             // Slot 5 now holds the card that continued pile 1 in the Enter test's position, so a
             // card fits and the greyed pass button must keep P from passing.
             SetHand(f, {1, 2, 9, 10, 29, 18, 25, 26});
             f.B.Pass.Enabled = false;
         },
         "P"},
        {"E with nobody bidding for the start", [](TForm1& f) { f.S.Buyer = 0; }, "E"},
        {"P while the pass button would sell the start",
         [](TForm1& f) {
             // With seat 3 bidding 5, the pass button would sell the start; selling belongs to E,
             // so P must change nothing.
             f.S.Buyer = 3;
             f.S.StartPrice[3] = 5;
         },
         "P"},
        {"H during a computer's move", [](TForm1& f) { f.S.Turn = 3; }, "H"},
        {"a digit naming a played slot, then Enter",
         [](TForm1& f) {
             NothingFits(f);
             // Slot 6 is emptied in the hand and on the board's tag, so "6" leaves the selection
             // on slot 1, whose card fits no pile, and Enter is refused.
             f.S.Hands[1][6] = 0;
             f.B.HandTag[6] = 0;
         },
         "6 Enter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        // Slot 1 is selected before the position is applied, so every case starts with the frame
        // shown and a selection for Enter to use.
        Press(f, "1");
        c.position(f);
        Show(f);
        // The snapshot is taken after Show, so only the key's own effect is compared.
        const TableState before = StateOf(f);
        Press(f, c.key);
        EXPECT_TRUE(StateOf(f) == before);
        // problems holds the messages the window reported; a refusal by key must stay silent as
        // well as change nothing.
        EXPECT_TRUE(problems.isEmpty());
    }
}

TEST_F(KeyboardPlay, AuctionKeysPressTheirButtonAndShowItsHint)
{
    struct Case {
        const char* name;
        bool humanHoldsStart;
        int buyer;  // the best bidder for the human's start, 5 points
        const char* key;
        // Pointer to the TForm1 member holding the button the key stands for: SL1 for buying, PASS
        // for the rest.
        toolkit::PushButton* TForm1::*button;
        int turnAfter;
        int humanGain;
    };
    const Case cases[] = {
        {"V buys the start from a computer for 4", false, 0, "V", &TForm1::SL1, 1, -4},
        {"P declines to buy it", false, 0, "P", &TForm1::PASS, 101, 0},
        {"E sells the human's start to the best bidder", true, 3, "E", &TForm1::PASS, 102, 5},
        {"P ends the auction when nobody bids", true, 0, "P", &TForm1::PASS, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        if (c.humanHoldsStart) {
            f.S.Buyer = c.buyer;
            f.S.StartPrice[3] = 5;
            // A bidder turns the pass button into a sale offer, so its caption and hint are set to
            // match the 5-point bid.
            if (c.buyer != 0) {
                f.B.Pass.Caption = "5";
                f.B.Pass.Hint = " Eladom a kezdést 5 pontért!";
            }
        } else {
            // Seat 2 holds the start and asks 4 for it.
            f.S.Starter = 2;
            f.S.Turn = 0;
            f.S.StartPrice[1] = 4;
            kebda::HideOffers(f.B);
            // Only seat 1's buy offer is shown and the pass offer is cleared, so V and P each have
            // one meaning here.
            f.B.Offer[1] = {"4 ", " Megveszem a kezdést 4 pontért!", true, true};
            kebda::ClearPassOffer(f.B);
        }
        Show(f);
        toolkit::PushButton* button = f.*c.button;
        const QString hint = button->Hint();
        // The tooltip is the button's hint, a line break, a fixed label and the key letter, so the
        // key is named only in the tooltip and not in the hint shown after the press.
        EXPECT_EQ(button->toolTip(), hint + QStringLiteral("\nBillentyű: ") + c.key);
        const int before = f.S.Scores[1];

        Press(f, c.key);

        EXPECT_EQ(f.S.Turn, c.turnAfter);
        // Buying for 4 costs 4; selling brings the 5 set in StartPrice[3]; declining and an
        // unopposed pass change nothing.
        EXPECT_EQ(f.S.Scores[1] - before, c.humanGain);
        EXPECT_EQ(QToolTip::text(), hint);
        // It lies over the hand's last card: the next key takes it away (Qt fades it out;
        // left alone it would stay for ten seconds).
        Press(f, "Left");
        // Waits up to 100 × 20 ms = 2 s for the fade-out to finish.
        for (int wait = 0; wait < 100 && QToolTip::isVisible(); ++wait)
            QTest::qWait(20);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

TEST_F(KeyboardPlay, HShowsTheHintAndSelectsItsCard)
{
    TForm1& f = Dealt();
    // The advice points at slot 6 while the selection is on slot 2, so H must move the selection.
    f.S.StartChoice[1].Slot = 6;
    Press(f, "2");
    Press(f, "H");
    EXPECT_TRUE(f.HintHand->Visible());
    EXPECT_EQ(f.HintHand->Bounds().topLeft(), QPoint(350, 285));
    EXPECT_EQ(f.Keyboard->Slot(), 6);
    EXPECT_TRUE(f.Keyboard->Shown());
    // The hint's capture, kept for a drag, holds neither the hand nor the frame.
    EXPECT_NE(f.BackBitmap.pixel(FrameLeftEdge(2)), Gold);
    EXPECT_NE(f.BackBitmap.pixel(FrameLeftEdge(6)), Gold);
    // Enter plays the advised card from slot 6 and takes the hint away.
    Press(f, "Enter");
    EXPECT_FALSE(f.HintHand->Visible());
    EXPECT_EQ(f.S.Hands[1][6], 0);
}

TEST_F(KeyboardPlay, TheNewKeysDoNothingOnTheOpeningPicture)
{
    // Opening without a deal leaves FirstDeal set; none of these keys may deal, show the frame or
    // change a pixel.
    TForm1& f = Open(7);
    const QImage before = f.WindowCanvas().Image().copy();
    for (const char* key : {"Right", "3", "Enter", "Shift+1", "H", "V", "E", "P"})
        Press(f, key);
    EXPECT_TRUE(f.S.FirstDeal);
    EXPECT_FALSE(f.Keyboard->Shown());
    EXPECT_TRUE(f.WindowCanvas().Image() == before);
    // F2 alone acts on the opening picture: it starts the first deal.
    Press(f, "F2");
    EXPECT_FALSE(f.S.FirstDeal);
}
