#include "game/HeadlessView.h"

#include "ai/Klasszikus.h"
#include "game/NewDeal.h"
#include "game/Settlement.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

TEST(HeadlessViewTest, KeepsTheMemoOnlyWhenAskedAndCountsScoreSaves)
{
    for (const bool keep : {false, true}) {
        GameState state;
        Klasszikus classic;
        state.Players.fill(&classic);
        Board board;
        HeadlessView view(keep);
        CardRandom random(3);
        NewGame(state, board, view, random);
        // The auction report: per player a header, 8 candidates of 6 lines, two closing lines.
        EXPECT_EQ(view.MemoLines().size(), keep ? 4u * (1 + 8 * 6 + 2) : 0u);

        EXPECT_EQ(view.SavePoints(), 0);
        state.CardsLeft = {0, 3, 2, 1};
        Settle(state, board, view);
        EXPECT_EQ(view.SavePoints(), 1);
    }
}

} // namespace
} // namespace kebda
