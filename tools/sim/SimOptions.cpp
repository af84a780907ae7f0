/*
 * Reads kebda-sim's command line into SimOptions, writes options back as text for a replay
 * command, and prints the usage text. ParseOptions walks argv once. Value-less switches are set
 * directly, and every other recognised option consumes the next argument and parses it with
 * ParseNumber, SplitAtCommas or ParseLevel. Each of these throws std::invalid_argument with a
 * message meant for the user. NameOf, JoinedScores and JoinedLevels write values in the same
 * comma-separated forms that ParseOptions reads, so the command from ReplayCommand parses back
 * into the run's settings.
 */
#include "SimOptions.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace kebda::sim {

namespace {

template <typename Number>
Number ParseNumber(std::string_view text, std::string_view option)
{
    Number value{};
    // from_chars accepts no leading whitespace and no '+', and for unsigned types no '-', so '-1'
    // given to --seed is refused. A value out of the type's range fails with result_out_of_range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so '12x' stops at 'x' and throws; an empty text throws too.
    if (error != std::errc{} || end != text.data() + text.size())
        throw std::invalid_argument("not a number for " + std::string(option) + ": '" + std::string(text) + "'");
    return value;
}

std::vector<std::string_view> SplitAtCommas(std::string_view text)
{
    std::vector<std::string_view> parts;
    // Each pass takes the text before the next comma and then drops that text together with the
    // comma. Example: '1,,3' gives '1', '' and '3'. A trailing comma leaves an empty last part,
    // and a text without commas comes back as a single part. Empty parts are left for ParseNumber
    // or ParseLevel to reject.
    for (std::size_t comma; (comma = text.find(',')) != std::string_view::npos; text.remove_prefix(comma + 1))
        parts.push_back(text.substr(0, comma));
    parts.push_back(text);
    return parts;
}

SeatLevel ParseLevel(std::string_view name, int seat)
{
    if (name == "klasszikus")
        return SeatLevel::Klasszikus;
    // Both the ASCII spelling and the accented UTF-8 spelling map to Eros.
    if (name == "eros" || name == "erős")
        return SeatLevel::Eros;
    // policy and analysis are accepted only for seat 1; for any other seat they fall through to
    // the error.
    if (name == "policy" && seat == 1)
        return SeatLevel::Policy;
    if (name == "analysis" && seat == 1)
        return SeatLevel::Analysis;
    // The message lists the names allowed for this seat, adding policy and analysis only for seat
    // 1.
    throw std::invalid_argument("--levels: seat " + std::to_string(seat) + " cannot be '" + std::string(name) +
                                "' (klasszikus, eros" + (seat == 1 ? ", policy, analysis" : "") + ")");
}

} // namespace

const char* NameOf(SeatLevel level)
{
    switch (level) {
    case SeatLevel::Policy:
        return "policy";
    case SeatLevel::Klasszikus:
        return "klasszikus";
    case SeatLevel::Eros:
        return "eros";
    case SeatLevel::Analysis:
        return "analysis";
    }
    // Reached only for a value outside the four named cases.
    return "";
}

std::string JoinedScores(const PerPlayer<int>& scores)
{
    std::string text;
    for (int p = 1; p <= 4; ++p)
        text += (p > 1 ? "," : "") + std::to_string(scores[p]);
    return text;
}

std::string JoinedLevels(const PerPlayer<SeatLevel>& levels)
{
    std::string text;
    for (int p = 1; p <= 4; ++p)
        text += (p > 1 ? "," : "") + std::string(NameOf(levels[p]));
    return text;
}

// Builds the command line that plays one deal again with the run's settings. Optional parts appear
// only when they matter: --check when the run had it, --card-samples only when above 0, and
// --worlds only when seat 1 is the analysis player. Example: a deal seed 42, starter 3, samples 64
// and run seed 1 give 'kebda-sim --replay 42,3 --scores ... --levels ... --samples 64 --seed 1'.
std::string ReplayCommand(const SimOptions& run, std::uint64_t dealSeed, int starter, const PerPlayer<int>& scores)
{
    // The run seed and the samples set up the stronger player; the seat-1 drops that --check
    // adds are drawn from the deal's seed.
    return std::string("kebda-sim") + (run.check ? " --check" : "") + " --replay " + std::to_string(dealSeed) + ',' +
           std::to_string(starter) + " --scores " + JoinedScores(scores) + " --levels " + JoinedLevels(run.levels) +
           " --samples " + std::to_string(run.samples) +
           (run.cardSamples > 0 ? " --card-samples " + std::to_string(run.cardSamples) : std::string()) +
           " --seed " + std::to_string(run.seed) +
           (run.levels[1] == SeatLevel::Analysis ? " --worlds " + std::to_string(run.worlds) : std::string());
}

// Arguments are read left to right, and a repeated option overwrites its earlier value. Options
// not given keep the defaults of SimOptions.
SimOptions ParseOptions(int argc, const char* const* argv)
{
    SimOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view option = argv[i];
        // Switches without a value are handled first and skip the value handling below.
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--check") {
            options.check = true;
            continue;
        }
        if (option == "--honesty") {
            options.honesty = true;
            continue;
        }
        // Any argument not on this list, including a stray value, is rejected before a value is
        // taken.
        if (option != "--deals" && option != "--seed" && option != "--scores" && option != "--csv" &&
            option != "--history" && option != "--replay" && option != "--levels" && option != "--samples" &&
            option != "--card-samples" && option != "--jobs" && option != "--review" && option != "--deal" &&
            option != "--worlds")
            throw std::invalid_argument("unknown option '" + std::string(option) + "'");
        // A value-taking option given as the last argument has nothing to consume.
        if (i + 1 >= argc)
            throw std::invalid_argument(std::string(option) + " needs a value");
        // The next argument is taken as the value even when it starts with '--', so '--deals
        // --seed' fails as a number.
        const std::string_view value = argv[++i];

        if (option == "--deals") {
            options.deals = ParseNumber<long long>(value, option);
            if (options.deals < 1)
                throw std::invalid_argument("--deals must be at least 1");
        } else if (option == "--seed") {
            // Seeds are parsed as unsigned 64-bit, so the whole range from 0 to
            // 18446744073709551615 is accepted.
            options.seed = ParseNumber<std::uint64_t>(value, option);
        } else if (option == "--scores") {
            const std::vector<std::string_view> parts = SplitAtCommas(value);
            // Exactly four parts are needed, so '100,100,100' throws, and so does a trailing
            // comma.
            if (parts.size() != 4)
                throw std::invalid_argument("--scores needs four numbers: A,B,C,D");
            for (int p = 1; p <= 4; ++p)
                options.scores[p] = ParseNumber<int>(parts[p - 1], option);
        } else if (option == "--levels") {
            const std::vector<std::string_view> parts = SplitAtCommas(value);
            if (parts.size() != 4)
                throw std::invalid_argument("--levels needs four levels: A,B,C,D");
            // ParseLevel checks each name against its seat, so 'policy' is refused for seats 2..4.
            for (int p = 1; p <= 4; ++p)
                options.levels[p] = ParseLevel(parts[p - 1], p);
        } else if (option == "--samples") {
            options.samples = ParseNumber<int>(value, option);
            if (options.samples < 1)
                throw std::invalid_argument("--samples must be at least 1");
        } else if (option == "--card-samples") {
            options.cardSamples = ParseNumber<int>(value, option);
            if (options.cardSamples < 1)
                throw std::invalid_argument("--card-samples must be at least 1");
        } else if (option == "--jobs") {
            // Parsed as int first and then bounded to 1..64; a value that overflows int is already
            // refused by ParseNumber.
            options.jobs = ParseNumber<int>(value, option);
            if (options.jobs < 1 || options.jobs > 64)
                throw std::invalid_argument("--jobs must be 1..64");
        } else if (option == "--review") {
            options.reviewFile = value;
        } else if (option == "--deal") {
            options.reviewDeal = ParseNumber<long long>(value, option);
            if (options.reviewDeal < 1)
                throw std::invalid_argument("--deal must be a deal's number in the history, 1 or more");
        } else if (option == "--worlds") {
            options.worlds = ParseNumber<int>(value, option);
            if (options.worlds < 1)
                throw std::invalid_argument("--worlds must be at least 1");
        } else if (option == "--csv") {
            options.csvFile = value;
        } else if (option == "--history") {
            options.historyFile = value;
        } else {
            // After the whitelist above, --replay is the only option left for this branch.
            const std::vector<std::string_view> parts = SplitAtCommas(value);
            if (parts.size() != 2)
                throw std::invalid_argument("--replay needs SEED,STARTER");
            // Both parts go through ParseNumber, so a missing or non-numeric seed or starter
            // throws.
            SimOptions::Replay replay{ParseNumber<std::uint64_t>(parts[0], option), ParseNumber<int>(parts[1], option)};
            // The starter must be a seat number from 1 to 4.
            if (replay.starter < 1 || replay.starter > 4)
                throw std::invalid_argument("--replay: the starter is a seat 1..4");
            options.replay = replay;
        }
    }
    // --deal without --review is refused. A reviewDeal of 0 can only mean --deal was not given,
    // because its parsing refuses values below 1.
    if (options.reviewDeal != 0 && options.reviewFile.empty())
        throw std::invalid_argument("--deal goes with --review");
    return options;
}

void PrintHelp(std::ostream& out)
{
    // The text is two raw literals joined around FairBudget::DefaultWorlds, so the printed
    // --worlds default follows that constant.
    out << R"(Usage: kebda-sim [options]

Plays deals of Kebda without a window, with the game's own rules and computer players
for seats 2..4, and prints per seat how the deals went.

Options:
  --deals N          play N deals (default 1000)
  --seed S           run seed (default 1); the same options give the same output, byte
                     for byte. Deal n is shuffled from a seed made of S and n.
  --scores A,B,C,D   starting scores of seats 1..4 (default 100,100,100,100)
  --csv FILE         write one line per deal: deal, seed, starter, auction outcome
                     (kept, sold, bought, declined) and price, winner(s), multiplier,
                     each seat's gain, moves
  --history FILE     add every deal to the deal history FILE (created when missing), in
                     the game's own Kebda.db format; the deals are dated 2.5 minutes
                     apart, the last one now
  --check            verify the table after every step (a timer tick or an action of
                     seat 1): every card in exactly one hand slot or pile, every
                     placement legal, pile records (First, Count, Next, the pile's tag
                     and face) true to the cards on the pile, a computer opening with
                     its auction choice on the pile of its suit, points moved only by
                     the start's one sale (from buyer to seller, at the auction's
                     price) and by the settlement, the deal opened by whoever holds the
                     start, the seats moving in turn round the table, and every deal
                     over within 32 rounds. Seat 1 also tries now and then a drop or a
                     PASS the rules refuse, auction buttons that change nothing, and its
                     auction answer by another way to the same end; the deals come out
                     the same. The first violation ends the run with exit code 1, naming
                     the deal, its seed, the step's number and the command that plays
                     the deal again.
  --levels A,B,C,D   who plays seats 1..4: klasszikus (the classic computer players),
                     eros (the stronger one; erős is also accepted) or, for seat 1
                     only, policy (the rule below; the default). Default
                     policy,klasszikus,klasszikus,klasszikus. Seat 1 as klasszikus plays
                     the rule below too: it is the classic players' own judgement. As
                     eros it buys, sells and plays by the stronger player's judgement.
                     As analysis (seat 1 only) it takes at each decision the option of
                     the best fair value, as --review reckons it, over --worlds worlds
                     drawn from --seed.
  --samples N        deals the stronger player samples to price the start (default
                     64), and an eighth of that (at least 1) for each card it chooses;
                     at the table it samples 5000 per card and 1500 for the start
  --card-samples N   deals it samples for each card instead of that eighth; the table's
                     own budget is --samples 1500 --card-samples 5000
  --jobs N           spread the deals over N threads; the output is the same, byte for
                     byte, as with one
  --replay SEED,STARTER
                     play the single deal shuffled from SEED with STARTER holding the
                     start; a violation report prints the whole command that plays its
                     deal again, with the run's --seed, --levels and samples
  --review FILE      instead of playing, review a deal of the history FILE: seat 1's
                     decisions, each option with two values of seat 1's points of the
                     deal: with every card in sight and seat 1 playing its best line
                     after ("all cards"), and over worlds fitting all seat 1 saw, the
                     passes, the auction's prices and the classic players' card
                     choices, seat 1 going on by the classic card choice ("fair", with
                     its standard error). An option taken at least 1 point below the
                     best fair one, and by more than twice the standard error of the
                     difference, is a mistake; at least 3 points, a blunder. The
                     marked losses add up to the points left on the table. With the
                     stronger computers the classic players stand in for them.
  --honesty          instead of the statistics, measure the analysis over --deals deals
                     of the classic players, seat 1 playing the rule below: the real
                     outcome less the fair value of each option taken (mean and 99%
                     interval), whether the value of the option taken with every card
                     in sight ever falls below what the line scored (exit code 1 if
                     so), and what seat 1 gains per deal by taking the best fair option
                     instead (the same deals, mean and 99% interval)
  --deal N           the history's deal N to review (default: the last one with a record)
  --worlds N         worlds the fair values draw per decision (default )" +
                                std::to_string(FairBudget::DefaultWorlds) + R"(); --seed seeds them
  --help             show this text

Seat 1 plays by this rule, through the same calls as the window's buttons and drop.
Its own value of the start is V = (24 - StartChoice[1].MinTotal) div 2, the price the
computers put on their own hands.
  - A computer holds the start, asking P = StartPrice[1]: seat 1 buys (SL1) when
    P > 0 and V >= P, else declines (PASS).
  - Seat 1 holds the start: it sells to the best bidder (PASS) when
    StartPrice[Buyer] > V; otherwise it keeps the start and opens.
  - Its card is the one the hint shows: the opening card StartChoice[1].Slot; during
    play the slot the computer logic picks for seat 1 (Dobas deciding only, with
    DebugPlayer 1, giving LastMove). It drops that card on piles 1..4 in turn until one
    takes it. When LastMove is 0 it passes (PASS).

Ctrl+C (SIGINT) or SIGTERM stops a run once the deals under way are over: the CSV and
the history keep every deal played up to there, the statistics cover them, and the exit
code is 128 plus the signal's number.

A move is a seat's turn in play: a card put down or a pass. In the auction rows a price
of 0 is no offer and is not counted; seat 1's declined prices count both a start it did
not buy and an offer for its own start that it turned down.
)";
}

} // namespace kebda::sim
