/*
 * Checks the table the window shows after dealing: the rotation of the starter and the layout of
 * the human's hand, a score file left untouched by an abandoned deal, tray pixels and fan
 * rectangles, how a card's code offset changes its paper colour, and revealing the other hands by
 * clicking a fan once the deal is over.
 */
#include "WindowFixture.h"

#include "game/Cards.h"
#include "view/TableColors.h"
#include "view/TablePainting.h"

#include <fstream>

using TableWindow = WindowFixture;

namespace {

QColor Pixel(TForm1& f, int x, int y)
{
    // Reads a colour from the window's canvas image, which holds what was last painted, so
    // RepaintAll must have run first.
    return QColor(f.WindowCanvas().Image().pixel(x, y));
}

} // namespace

TEST_F(TableWindow, NewGameDealsTheHumanHandInARow)
{
    TForm1& f = Open();
    const kebda::PerPlayer<int> expectedStarter{1, 2, 3, 4};
    for (int deal = 1; deal <= 5; ++deal) {
        f.NewGame();
        // Over five deals the starter goes 1, 2, 3, 4 and then back to 1; Turn is 1 only when seat
        // 1 starts, otherwise 0.
        const int starter = deal == 5 ? 1 : expectedStarter[deal];
        EXPECT_EQ(f.S.Starter, starter);
        EXPECT_EQ(f.S.Turn, starter == 1 ? 1 : 0);
    }
    for (int slot = 1; slot <= 8; ++slot) {
        const toolkit::ImageControl* hand = f.HandImage(slot);
        // Slots are 46 px apart from x = 110, so slot 8 sits at 110 + 46 × 7 = 432.
        EXPECT_EQ(hand->Left(), 110 + 46 * (slot - 1));
        EXPECT_EQ(hand->Top(), 310);
        EXPECT_TRUE(hand->Visible());
        EXPECT_EQ(hand->Tag, f.S.Hands[1][slot]);
        if (slot > 1) {
            // Each tag is larger than the one before it, so the dealt hand is sorted in ascending
            // order.
            EXPECT_LT(f.HandImage(slot - 1)->Tag, hand->Tag);
        }
    }
    for (int pile = 1; pile <= 4; ++pile)
        EXPECT_EQ(f.PileImage(pile)->Tag, 0);
    EXPECT_FALSE(f.KebdaImage->Visible());
    EXPECT_TRUE(f.GoTimer.Enabled());
    EXPECT_TRUE(f.PL1->Visible());
}

TEST_F(TableWindow, AnAbandonedDealLeavesTheScoreFileAlone)
{
    TForm1& f = Open();
    const auto before = std::filesystem::last_write_time(ScoreFile());
    f.NewGame();
    f.S.Scores[1] = 3;
    f.NewGame();
    // The second NewGame resets Scores[1] to 100 without writing the file: its write time is
    // unchanged and its size is still four seven-byte lines, 28 bytes.
    EXPECT_EQ(f.S.Scores[1], 100);
    EXPECT_EQ(std::filesystem::last_write_time(ScoreFile()), before);
    EXPECT_EQ(std::filesystem::file_size(ScoreFile()), 4u * 7u);
}

TEST_F(TableWindow, TraysAndFansArePaintedWhereTheyBelong)
{
    TForm1& f = Open();
    f.NewGame();
    f.RepaintAll();
    // Pile tray of DM: the light upper band three rows above, the dark right band beyond it.
    EXPECT_EQ(Pixel(f, 130, 118), view::LightTeal);
    EXPECT_EQ(Pixel(f, 204, 150), view::DarkTeal);
    EXPECT_EQ(Pixel(f, 201, 150), view::Teal);
    // Each fan's rectangle is given as its left, top, right and bottom edges.
    EXPECT_EQ(f.S.FanRects[2], (kebda::Rect{578, 30, 618, 340}));
    EXPECT_EQ(f.S.FanRects[3], (kebda::Rect{135, 5, 490, 70}));
    EXPECT_EQ(f.S.FanRects[4], (kebda::Rect{12, 30, 52, 340}));
    // The small back is 64 rows high: the last row of the top fan's slot keeps the tray.
    EXPECT_EQ(Pixel(f, 155, 69), view::Teal);
    EXPECT_NE(Pixel(f, 155, 40), view::Teal);
}

TEST_F(TableWindow, MarkedCardsAreShadedOrHighlighted)
{
    TForm1& f = Open();
    QImage image(40, 65, QImage::Format_RGB32);
    toolkit::Canvas canvas(image);
    struct Case {
        int code;
        QColor paper;  // what the white of the face becomes
    };
    // Code 5 is drawn plain, 5 + 32 on silver paper and 5 + 64 on pale yellow paper; the red fill
    // shows any pixel that DrawCard left unpainted.
    for (const Case& c : {Case{5, Qt::white}, Case{5 + 32, view::Silver}, Case{5 + 64, view::PaleYellow}}) {
        image.fill(Qt::red);
        view::DrawCard(f, canvas, c.code, {0, 0, 40, 65});
        // The corner pixel is the black border and (2, 30) lies on the face's paper; after each
        // draw the canvas mode is back to Plain.
        EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black)) << c.code;
        EXPECT_EQ(QColor(image.pixel(2, 30)), c.paper) << c.code;
        EXPECT_EQ(canvas.Mode, toolkit::CopyMode::Plain);
    }
}

TEST_F(TableWindow, AClickOnAFanAfterTheDealRevealsAllThreeHands)
{
    TForm1& f = Open();
    f.NewGame();
    f.RepaintAll();
    view::FormOnClick(f, {590, 100});
    // A click on seat 2's fan while the deal is still running reveals nothing.
    EXPECT_FALSE(f.S.HandsRevealed) << "the deal is not over";

    f.S.GameOver = true;
    f.S.PlayedCards[2][1] = f.S.Hands[2][3];
    // Moves seat 2's third card to its first played slot, so one of seat 2's cards has already
    // been played before the reveal.
    f.S.Hands[2][3] = 0;
    view::FormOnClick(f, {300, 200});
    EXPECT_FALSE(f.S.HandsRevealed) << "between the piles";
    // (618, 340) is the bottom-right corner of FanRects[2], so the rectangle's edges count as
    // inside.
    view::FormOnClick(f, {618, 340});
    ASSERT_TRUE(f.S.HandsRevealed) << "the tray's corner counts";
    // Seat 2's remaining cards are placed after its one played card, starting at slot 2, each with
    // 32 added to its code; seats 3 and 4 fill all eight slots.
    EXPECT_EQ(f.S.PlayedCards[2][2], f.S.Hands[2][1] + 32);
    for (int seat = 3; seat <= 4; ++seat)
        for (int k = 1; k <= 8; ++k)
            EXPECT_EQ(f.S.PlayedCards[seat][k], f.S.Hands[seat][k] + 32);
    const kebda::HandRows revealed = f.S.PlayedCards;
    view::FormOnClick(f, {590, 100});
    // A second click after the reveal leaves the played cards exactly as they were.
    EXPECT_EQ(f.S.PlayedCards, revealed);
}
