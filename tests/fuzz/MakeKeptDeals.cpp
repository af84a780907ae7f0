// Usage: make_kept_deals FOLDER
// Writes the kept-deal fuzzer's seeds into FOLDER: deals played headless by the self-play's
// seat 1 against the computer players of both levels, each kept as the game keeps a deal in
// progress, by every step that changed it.
#include "DealPlayer.h"
#include "DealSeed.h"
#include "KeptDealPlayers.h"
#include "MoveWatcher.h"

#include "game/KeptDeal.h"
#include "game/KeptDealReplay.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace kebda;
using sim::Move;

KeptStep StepOf(const Move& move)
{
    switch (move.kind) {
    case Move::Kind::Tick: return {KeptStep::Kind::Tick};
    case Move::Kind::Buy: return {KeptStep::Kind::Buy};
    case Move::Kind::Sell:
        return move.buyer != 0 ? KeptStep{KeptStep::Kind::Sell, move.buyer} : KeptStep{KeptStep::Kind::Pass};
    case Move::Kind::Decline:
    case Move::Kind::Pass: return {KeptStep::Kind::Pass};
    case Move::Kind::Place: return {KeptStep::Kind::Drop, move.pile, move.slot};
    }
    return {};
}

// The steps that changed the deal; a drop is kept only where a pile took the card.
class Keeper : public sim::MoveWatcher {
public:
    bool DealStarted(const GameState& state, const Board& board) override
    {
        steps.clear();
        Remember(state, board);
        return true;
    }

    bool AfterMove(const Move& move, const GameState& state, const Board& board) override
    {
        if (GameChanged(before_, boardBefore_, state, board))
            steps.push_back(StepOf(move));
        Remember(state, board);
        return true;
    }

    std::vector<KeptStep> steps;

private:
    void Remember(const GameState& state, const Board& board)
    {
        before_ = state;
        boardBefore_ = board;
    }

    GameState before_;
    Board boardBefore_;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_kept_deals FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    using sim::SeatLevel;
    const struct {
        const char* level;
        PerPlayer<SeatLevel> levels;
        int deals;
    } runs[] = {
        {"klasszikus", {SeatLevel::Policy, SeatLevel::Klasszikus, SeatLevel::Klasszikus, SeatLevel::Klasszikus}, 4},
        {"eros", {SeatLevel::Eros, SeatLevel::Eros, SeatLevel::Eros, SeatLevel::Eros}, 2},
    };
    for (const auto& run : runs) {
        sim::DealPlayer player({100, 100, 100, 100}, run.levels, fuzz::KeptDealPlayers::ErosStartSamples,
                               fuzz::KeptDealPlayers::ErosMoveSamples);
        player.TryOtherSteps(true);
        Keeper keeper;
        for (int n = 1; n <= run.deals; ++n) {
            const PerPlayer<int> scores = player.State().SavedScores;
            const std::uint64_t seed = sim::DealSeed(1, n);
            player.SetNextStarter((n - 1) % 4 + 1);
            player.PlayDeal(n, seed, &keeper);
            KeptDeal deal{"/home/anna/Kebda/Kebda.txt", scores, seed, (n - 1) % 4, run.level, keeper.steps};
            const std::string name = std::string(run.level) + "-" + std::to_string(n);
            WriteOutcome written = WriteKeptDeal(folder / name, deal);
            // The same deal stopped halfway, as a kill mid-deal leaves it.
            deal.Steps.resize(deal.Steps.size() / 2);
            if (written.Ok)
                written = WriteKeptDeal(folder / (name + "-halfway"), deal);
            if (!written.Ok) {
                std::fprintf(stderr, "make_kept_deals: %s: %s\n", folder.c_str(), written.Error.c_str());
                return 1;
            }
        }
    }
    return 0;
}
