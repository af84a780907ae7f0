#include "AuctionButtons.h"
#include "DealChecker.h"
#include "KeptDealPlayers.h"

#include "game/Cards.h"
#include "game/HeadlessView.h"
#include "game/KeptDeal.h"
#include "game/KeptDealReplay.h"
#include "game/NewDeal.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using namespace kebda;
using sim::Move;

// No step of a deal may keep the player waiting.
constexpr auto LongestStep = std::chrono::seconds(1);

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "kept deal: %s\n", what.c_str());
    std::abort();
}

// The step as the self-play checker names seat 1's actions, judged by what the table did
// with it: a drop the pile took or refused, PASS in the auction or in play.
Move MoveOf(const KeptStep& step, const GameState& before, const GameState& after)
{
    switch (step.What) {
    case KeptStep::Kind::Tick: return {Move::Kind::Tick};
    case KeptStep::Kind::Buy: return {Move::Kind::Buy};
    case KeptStep::Kind::Sell: return {Move::Kind::Sell, 0, 0, 0, step.a};
    case KeptStep::Kind::Pass: return before.StartCard == NoStartCard ? sim::AuctionPass(before) : Move{Move::Kind::Pass};
    case KeptStep::Kind::Drop:
        if (after.CardsLeft[1] < before.CardsLeft[1])
            return {Move::Kind::Place, step.b, step.a};
        return {Move::Kind::Place, step.b, 0, 1u << step.a};
    }
    return {};
}

// Deals the kept deal as the game does before playing it again.
struct Table {
    explicit Table(const KeptDeal& deal, ComputerPlayer& players)
    {
        state.SavedScores = state.Scores = deal.SavedScores;
        state.Players.fill(&players);
        state.Starter = deal.StarterBefore;
    }

    GameState state;
    Board board;
    HeadlessView view;
};

} // namespace

// A kept deal read from any bytes: written back it reads the same, and played again step by
// step through the core every step is one the table allows or the replay stops there, each
// within a second, and every state it leaves keeps the rules the self-play checker holds.
// The whole replay stops at the same step and leaves the same table.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const KeptDealOutcome read = ParseKeptDeal(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.Status != KeptDealStatus::Read)
        return 0;
    const KeptDeal& deal = read.Deal;
    const KeptDealOutcome again = ParseKeptDeal(FormatKeptDeal(deal));
    if (again.Status != KeptDealStatus::Read || !(again.Deal == deal))
        Fail("written back, it reads otherwise");

    fuzz::KeptDealPlayers players(deal.Level);
    Table table(deal, players.Get());
    CardRandom random(deal.Seed);
    NewGame(table.state, table.board, table.view, random);
    sim::DealChecker checker;
    const auto fault = [&checker] {
        const sim::DealChecker::Fault& found = *checker.Found();
        Fail("step " + std::to_string(found.step) + ", " + found.stepText + ": " + found.what);
    };
    if (!checker.DealStarted(table.state, table.board))
        fault();
    bool allowed = true;
    for (const KeptStep& step : deal.Steps) {
        const GameState before = table.state;
        const auto started = std::chrono::steady_clock::now();
        allowed = PlayKeptStep(table.state, table.board, table.view, step);
        if (std::chrono::steady_clock::now() - started > LongestStep)
            Fail("a step took over a second");
        if (!allowed)
            break;
        if (!checker.AfterMove(MoveOf(step, before, table.state), table.state, table.board))
            fault();
    }

    Table whole(deal, players.Get());
    if (ReplayKeptDeal(whole.state, whole.board, whole.view, deal) != allowed)
        Fail("the whole replay and the steps disagree on whether the deal was played so");
    if (!(whole.state == table.state && whole.board == table.board))
        Fail("the whole replay left another table than the steps");
    return 0;
}
