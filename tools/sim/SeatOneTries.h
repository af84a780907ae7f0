#pragma once

#include "Move.h"

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <cstdint>
#include <optional>

namespace kebda::sim {

// What seat 1 tries at the table besides its own choice, for a watcher to see the table
// answer by the rules: drops and a PASS that the rules refuse in its turn, auction buttons
// that change nothing, and its auction answer reached by another way the window allows (a
// sale by the buyer's own offer button instead of PASS; a purchase after first letting the
// computer keep the start, before it opens). The chances are drawn from the deal's seed;
// the deal ends as it would without them.
class SeatOneTries {
public:
    // One in so many of seat 1's turns starts with a refused drop, and as many with a
    // refused PASS; one in IdlePressShare steps of the auction is an idle press.
    static constexpr int RefusedDropShare = 8;
    static constexpr int RefusedPassShare = 8;
    static constexpr int IdlePressShare = 3;

    void NewDeal(std::uint64_t seed);
    // A step of seat 1's own before the deal's next one, taken at the table; none for now.
    std::optional<Move> Before(GameState& state, Board& board, TableView& view);

private:
    std::uint64_t Draw();
    std::optional<Move> AnswerAnotherWay(GameState& state, Board& board, TableView& view);
    std::optional<Move> BuyAfterLettingBe(GameState& state, Board& board, TableView& view);

    std::uint64_t seed_ = 0;
    long long draws_ = 0;
    bool buyPending_ = false;  // seat 1 let the computer keep the start, to buy it before it opens
};

} // namespace kebda::sim
