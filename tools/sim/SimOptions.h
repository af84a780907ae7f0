#pragma once

#include "analysis/FairValues.h"
#include "game/GameState.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace kebda::sim {

// Who plays a seat: seat 1's documented policy, or a computer player of either level; or, for
// seat 1, the fair analysis' best option at each decision.
enum class SeatLevel { Policy, Klasszikus, Eros, Analysis };

const char* NameOf(SeatLevel level);

struct SimOptions {
    struct Replay {
        std::uint64_t seed = 0;
        int starter = 1;
    };

    long long deals = 1000;
    std::uint64_t seed = 1;
    PerPlayer<int> scores{100, 100, 100, 100};
    std::string csvFile;      // empty: no CSV
    std::string historyFile;  // empty: no history
    bool check = false;
    PerPlayer<SeatLevel> levels{SeatLevel::Policy, SeatLevel::Klasszikus, SeatLevel::Klasszikus, SeatLevel::Klasszikus};
    int samples = 64;      // deals the stronger player samples for the start
    int cardSamples = 0;   // and for each card; 0: an eighth of `samples`, at least 1
    int jobs = 1;
    bool help = false;
    std::optional<Replay> replay;
    bool honesty = false;       // measure how far the analysis can be trusted instead of playing
    std::string reviewFile;     // non-empty: review a deal of this history instead of playing
    long long reviewDeal = 0;   // the history row to review; 0: the last one with a record
    int worlds = FairBudget::DefaultWorlds;  // worlds the fair values draw per decision

    int SamplesPerCard() const { return cardSamples > 0 ? cardSamples : std::max(1, samples / 8); }
};

// Reads the command line; throws std::invalid_argument with a message for the user.
SimOptions ParseOptions(int argc, const char* const* argv);

// Values as --scores and --levels take them: "100,100,100,100", "policy,klasszikus,...".
std::string JoinedScores(const PerPlayer<int>& scores);
std::string JoinedLevels(const PerPlayer<SeatLevel>& levels);

// The command that plays one deal of the `run` again on its own, exactly: the deal's seed
// and starter, the scores it began with, and every option of the run that shapes its play.
std::string ReplayCommand(const SimOptions& run, std::uint64_t dealSeed, int starter, const PerPlayer<int>& scores);

void PrintHelp(std::ostream& out);

} // namespace kebda::sim
