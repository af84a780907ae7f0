#pragma once

#include "DealRecord.h"
#include "MoveWatcher.h"
#include "SeatOneTries.h"

#include "SimOptions.h"

#include "analysis/FairValues.h"
#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "game/Board.h"
#include "game/GameState.h"
#include "game/HeadlessView.h"

#include <cstdint>
#include <functional>
#include <utility>

namespace kebda::sim {

// Plays whole deals as the window does, without one: NewGame, then timer ticks, with seat 1
// played by PlaySeatOne whenever the table waits for it. Scores and the start carry over
// from deal to deal as at the table.
class DealPlayer {
public:
    // A deal still running after this many steps (ticks and seat-1 actions) is stuck.
    static constexpr int StepLimit = 1000;

    // Seats 2..4 are computer players of their level; seat 1 plays PlaySeatOne, advised by
    // its level's player. The stronger player samples `startSamples` deals to price the
    // start and `cardSamples` for each card, its guesses drawn from `seed`.
    explicit DealPlayer(const PerPlayer<int>& scores,
                        const PerPlayer<SeatLevel>& levels = {SeatLevel::Policy, SeatLevel::Klasszikus,
                                                              SeatLevel::Klasszikus, SeatLevel::Klasszikus},
                        int startSamples = 64, int cardSamples = 8, std::uint64_t seed = 0,
                        int worlds = FairBudget::DefaultWorlds);

    // The next deal, its cards shuffled from `seed`.
    DealRecord PlayDeal(long long number, std::uint64_t seed, MoveWatcher* watcher = nullptr);

    // The next deal's start goes to `starter`, so that a single deal can be played again.
    void SetNextStarter(int starter);

    // Seat 1 also tries, now and then, what SeatOneTries lists: steps of their own for a
    // watcher to see the table answer them, drawn from the deal's seed. The deal goes on as
    // it would have without them.
    void TryOtherSteps(bool on) { tryOtherSteps_ = on; }

    // Each deal's record, as the window writes it into the history: every step that changed
    // the game. Only for the classic players, whom the game itself can play again.
    void KeepRecords(bool on) { keepRecords_ = on; }

    const GameState& State() const { return state_; }

    // Every ended deal's facts, as the window's history gets them.
    void OnDealEnded(std::function<void(const DealFacts&)> sink) { view_.OnDealEnded = std::move(sink); }

private:
    Klasszikus classic_;
    Eros eros_;
    bool byAnalysis_ = false;     // seat 1 takes the fair analysis' best option
    bool classicComputers_ = true;
    FairBudget budget_;
    GameState state_;
    Board board_;
    HeadlessView view_;
    SeatOneTries tries_;
    bool tryOtherSteps_ = false;
    bool keepRecords_ = false;
};

} // namespace kebda::sim
