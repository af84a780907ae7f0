/*
 * Reviews one deal from a history. RunReview opens the history, picks a row, parses its record,
 * builds the computer players that match the record's level, and hands them to AnalyseDeal. Print
 * then writes seat 1's decisions one by one, with each option's all-cards and fair values, any
 * mark, and the deal's total loss. Text, Heading and the mark's NameOf turn options, tables and
 * marks into the short phrases those lines use.
 */
#include "SimReview.h"

#include "analysis/DealAnalysis.h"

#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "game/Cards.h"
#include "game/DealRecord.h"
#include "history/DealHistory.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace kebda::sim {

namespace {

using Kind = SeatOneOption::Kind;

// One phrase per option kind. A value outside the listed kinds falls out of the switch and gives
// an empty string.
std::string Text(const SeatOneOption& option)
{
    switch (option.What) {
    case Kind::Keep: return "keep the start";
    case Kind::Sell: return "sell to seat " + std::to_string(option.Seat) + " for " + std::to_string(option.Price);
    case Kind::Buy: return "buy for " + std::to_string(option.Price);
    case Kind::Decline: return "let seat " + std::to_string(option.Seat) + " open";
    case Kind::Card: return CardNames[option.Card] + " on pile " + std::to_string(option.Pile);
    case Kind::Pass: return "pass";
    }
    return {};
}

// In the auction, the asking price is shown only when another seat holds the start; it is read
// from StartPrice[1]. Outside the auction, the heading reads "opening" while no start card is down
// and "play" after that.
std::string Heading(const DecisionAnalysis& decision)
{
    const GameState& table = decision.Table;
    if (decision.InAuction()) {
        if (table.Starter == 1)
            return "auction: seat 1 holds the start";
        return "auction: seat " + std::to_string(table.Starter) + " holds the start, asking " +
               std::to_string(table.StartPrice[1]);
    }
    std::string text = table.StartCard == NoStartCard ? "opening, hand" : "play, hand";
    // Slots holding 0 are skipped, so only the cards seat 1 still has are listed.
    for (int card : table.Hands[1])
        if (card != 0)
            text += ' ' + CardNames[card];
    return text;
}

const char* NameOf(DecisionMark mark)
{
    switch (mark) {
    case DecisionMark::None: return "";
    case DecisionMark::Mistake: return "mistake";
    case DecisionMark::Blunder: return "blunder";
    }
    return "";
}

void Print(std::ostream& out, const HistoryRow& row, const KeptDeal& deal, const DealAnalysis& analysis, int worlds)
{
    // snprintf cuts any longer line to fit this buffer rather than writing past it.
    char line[160];
    out << "deal " << row.Id << ": seed " << deal.Seed << ", starter before " << deal.StarterBefore << ", level "
        << deal.Level << ", seat 1 came to " << analysis.SeatOnePoints << " points\n";
    out << "values: all cards = every card in sight, seat 1 playing its best line; fair = mean over " << worlds
        << " worlds fitting what seat 1 saw, seat 1 going on by the classic card choice\n";
    if (analysis.ClassicStandIn)
        out << "the computers are the stronger ones: the classic players stand in for them in both values\n";
    if (!analysis.Replayed)
        out << "the record does not play again past the last decision listed\n";
    for (const DecisionAnalysis& decision : analysis.Decisions) {
        out << "\nstep " << decision.Step << "  " << Heading(decision);
        if (decision.Relaxed)
            out << "  (no world fitting all seat 1 saw: the passes alone)";
        out << '\n';
        for (std::size_t i = 0; i < decision.Options.size(); ++i) {
            const OptionAnalysis& option = decision.Options[i];
            // '>' marks the option seat 1 took and "best" marks the one with the highest fair
            // value; these can be the same row. Names are padded to 22 characters so the value
            // columns line up.
            std::snprintf(line, sizeof line, "  %c %-22s all cards %4d   fair %7.2f +- %.2f%s\n",
                          static_cast<int>(i) == decision.Taken ? '>' : ' ', Text(option.Option).c_str(),
                          option.AllCards, option.Fair.Mean, option.Fair.StandardError,
                          static_cast<int>(i) == decision.BestFair ? "  best" : "");
            out << line;
        }
        if (decision.Mark != DecisionMark::None) {
            std::snprintf(line, sizeof line, "  %s: %.2f points below the best\n", NameOf(decision.Mark), decision.Loss);
            out << line;
        }
    }
    std::snprintf(line, sizeof line, "\npoints left on the table: %.2f\n", analysis.PointsLeft);
    out << line;
}

} // namespace

int RunReview(const SimOptions& options, std::ostream& out, std::ostream& err)
{
    DealHistory history;
    if (!history.Open(QString::fromStdString(options.reviewFile))) {
        err << "kebda-sim: cannot read the history " << options.reviewFile << ": " << history.Detail().toStdString()
            << '\n';
        return 2;
    }
    const std::vector<HistoryRow> rows = history.Load();
    // The loop keeps the last match. With --deal, that is the last row with that id. Without it,
    // that is the last row with a record: for rows 1 to 5 where only 2 and 4 have records, row 4.
    const HistoryRow* chosen = nullptr;
    for (const HistoryRow& row : rows)
        if (options.reviewDeal != 0 ? row.Id == options.reviewDeal : !row.Record.empty())
            chosen = &row;
    if (!chosen) {
        out << (options.reviewDeal != 0 ? "deal " + std::to_string(options.reviewDeal) + ": not in the history\n"
                                        : std::string("no deal with a record\n"));
        return 1;
    }
    // Only reachable with --deal, since a row chosen without it always has a record.
    if (chosen->Record.empty()) {
        out << "deal " << chosen->Id << ": no record\n";
        return 1;
    }
    const std::optional<KeptDeal> deal = ParseDealRecord(chosen->Record);
    if (!deal) {
        out << "deal " << chosen->Id << ": the record cannot be read\n";
        return 1;
    }
    // The record's level decides the computers: Klasszikus for the classic level, Eros for any
    // other. The same flag tells AnalyseDeal which kind it is given.
    const bool classic = deal->Level == ClassicLevel;
    const std::unique_ptr<ComputerPlayer> computers =
        classic ? std::unique_ptr<ComputerPlayer>(std::make_unique<Klasszikus>()) : std::make_unique<Eros>();
    const DealAnalysis analysis = AnalyseDeal(*deal, *computers, classic, {options.worlds, options.seed});
    Print(out, *chosen, *deal, analysis, options.worlds);
    // The analysis is printed in full, but a record that does not play through to the end still
    // exits with 1.
    return analysis.Replayed ? 0 : 1;
}

} // namespace kebda::sim
