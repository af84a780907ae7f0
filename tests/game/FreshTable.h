#pragma once

#include "ClassicTable.h"
#include "QuietView.h"
#include "game/NewDeal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace kebda::test {

// The table at program start, everyone at 100 points, classic players; Deal() deals.
class FreshTable : public ::testing::Test {
protected:
    GameState state = ClassicTable();
    Board board;
    QuietView view;

    void SetUp() override
    {
        state.SavedScores = {100, 100, 100, 100};
        state.Scores = state.SavedScores;
    }

    void Deal(std::uint64_t seed = 1)
    {
        CardRandom random(seed);
        NewGame(state, board, view, random);
    }
};

} // namespace kebda::test
