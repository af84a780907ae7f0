/*
 * Checks ShowPoint's score captions and ShowArrow's turn marker on a fresh Board, one seat at a
 * time.
 */
#include "game/ScoreBoard.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

TEST(ShowPoint, WritesScoreAndBracketedGain)
{
    struct Case { int points, gain; const char* caption; };
    // A score is right-aligned in six characters, and a longer one is written whole. A nonzero
    // gain appends two spaces, the signed gain in brackets and a trailing space, as in "   100
    // (+5) ".
    const Case cases[] = {
        {100, 0, "   100"},
        {100, 5, "   100  (+5) "},
        {95, -5, "    95  (-5) "},
        {1234567, 0, "1234567"},
        {123456, -12, "123456  (-12) "},
        {-3, 3, "    -3  (+3) "},
    };
    int seat = 0;
    for (const Case& c : cases) {
        // The seat cycles 1, 2, 3, 4, 1, 2 so every seat's caption is checked. The other seats
        // hold 0 with no gain and must read "     0", and every caption is made visible.
        seat = seat % 4 + 1;  // every label in turn
        Board board;
        PerPlayer<int> points{0, 0, 0, 0}, gains{0, 0, 0, 0};
        points[seat] = c.points;
        gains[seat] = c.gain;
        ShowPoint(board, points, gains);
        EXPECT_EQ(board.ScoreCaption[seat], c.caption) << "seat " << seat;
        for (int p = 1; p <= 4; ++p) {
            EXPECT_TRUE(board.ScoreVisible[p]);
            if (p != seat) {
                EXPECT_EQ(board.ScoreCaption[p], "     0");
            }
        }
    }
}

TEST(ShowPoint, GainBackToZeroDropsTheBracket)
{
    Board board;
    ShowPoint(board, {100, 104, 96, 100}, {0, 4, -4, 0});
    ASSERT_EQ(board.ScoreCaption[2], "   104  (+4) ");
    // Once the gain is back to zero, the caption must return to the bare score without the old
    // bracket.
    ShowPoint(board, {100, 100, 100, 100}, {0, 0, 0, 0});
    EXPECT_EQ(board.ScoreCaption[2], "   100");
    EXPECT_EQ(board.ScoreCaption[3], "   100");
}

TEST(ShowArrow, ShowsOnlyTheGivenSeat)
{
    struct Case { int player; PerPlayer<bool> arrows; };
    // Players outside 1 to 4 (0, 5 and 101) clear every arrow, including the two that were visible
    // beforehand.
    const Case cases[] = {
        {1, {true, false, false, false}},
        {3, {false, false, true, false}},
        {4, {false, false, false, true}},
        {0, {false, false, false, false}},
        {5, {false, false, false, false}},
        {101, {false, false, false, false}},
    };
    for (const Case& c : cases) {
        GameState state;
        Board board;
        board.ArrowVisible = {true, true, false, false};
        ShowArrow(state, board, c.player);
        EXPECT_EQ(board.ArrowVisible, c.arrows) << "player " << c.player;
    }
}

TEST(ShowArrow, LeavesTheArrowsAloneOnceTheDealIsOver)
{
    GameState state;
    state.GameOver = true;
    Board board;
    board.ArrowVisible = {false, true, false, false};
    ShowArrow(state, board, 3);
    EXPECT_EQ(board.ArrowVisible, (PerPlayer<bool>{false, true, false, false}));
}

} // namespace
} // namespace kebda
