#pragma once

#include "DealRecord.h"
#include "MoveWatcher.h"

#include "SimOptions.h"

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
                        int startSamples = 64, int cardSamples = 8, std::uint64_t seed = 0);

    // The next deal, its cards shuffled from `seed`.
    DealRecord PlayDeal(long long number, std::uint64_t seed, MoveWatcher* watcher = nullptr);

    // The next deal's start goes to `starter`, so that a single deal can be played again.
    void SetNextStarter(int starter);

    // Whenever seat 1 is to play, with a chance of one in RefusedDropShare it first tries a
    // drop the rules refuse (TryRefusedDrop), a step of its own for a watcher to see the
    // table refuse it. The chances are drawn from the deal's seed; the deal goes on as it
    // would have without them.
    static constexpr int RefusedDropShare = 8;
    void TryRefusedDrops(bool on) { tryRefusedDrops_ = on; }

    const GameState& State() const { return state_; }

    // Every ended deal's facts, as the window's history gets them.
    void OnDealEnded(std::function<void(const DealFacts&)> sink) { view_.OnDealEnded = std::move(sink); }

private:
    Klasszikus classic_;
    Eros eros_;
    GameState state_;
    Board board_;
    HeadlessView view_;
    bool tryRefusedDrops_ = false;
};

} // namespace kebda::sim
