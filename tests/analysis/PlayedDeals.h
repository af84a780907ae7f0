#pragma once

#include "analysis/SeatOneDecisions.h"

#include "game/Board.h"
#include "game/ComputerPlayer.h"
#include "game/GameState.h"
#include "game/HeadlessView.h"
#include "game/KeptDeal.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"

#include <cstdint>
#include <vector>

namespace kebda {

// A deal played at the table with seat 1 picking among its options by a rule of the test's,
// kept as the window keeps it, with what seat 1 chose and at which step.
struct PlayedDeal {
    struct Choice {
        std::size_t Step = 0;
        SeatOneOption Option;
    };
    KeptDeal Deal;
    std::vector<Choice> Choices;
    int SeatOnePoints = 0;  // DealGains[1] once settled
};

// `pick(count, n)`: the option seat 1 takes at its n-th decision among `count`.
template <typename Pick>
PlayedDeal PlayDeal(std::uint64_t seed, int starterBefore, ComputerPlayer& computers, Pick pick)
{
    PlayedDeal played;
    played.Deal.Seed = seed;
    played.Deal.StarterBefore = starterBefore;
    played.Deal.Level = "klasszikus";
    GameState state;
    Board board;
    HeadlessView view;
    state.Players.fill(&computers);
    state.DragIdle = true;
    state.Starter = starterBefore;
    CardRandom random(seed);
    NewGame(state, board, view, random);

    bool answered = false;
    for (int guard = 0; guard < 1000 && board.TimerEnabled; ++guard) {
        std::vector<SeatOneOption> options;
        if (!answered) {
            options = AuctionOptions(state);
            answered = !options.empty();
        }
        if (options.empty() && state.Turn == 1 && !state.GameOver)
            options = CardOptions(state, board);
        if (options.empty()) {
            played.Deal.Steps.push_back({KeptStep::Kind::Tick});
            PlayStep(state, board, view, played.Deal.Steps.back());
            continue;
        }
        const SeatOneOption option = options[static_cast<std::size_t>(pick(static_cast<int>(options.size()),
                                                                            static_cast<int>(played.Choices.size())))];
        played.Choices.push_back({played.Deal.Steps.size(), option});
        if (const std::optional<KeptStep> step = StepOf(option)) {
            played.Deal.Steps.push_back(*step);
            PlayStep(state, board, view, *step);
        }
    }
    played.SeatOnePoints = state.DealGains[1];
    return played;
}

} // namespace kebda
