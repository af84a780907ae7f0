/*
 * Checks ReviewedDeal, which turns a history row's deal record into review points. Each point's
 * state and board must equal a fresh headless replay of the record's first Steps steps. The Move
 * texts must be the auction text, then one line per card or pass, then the result. The six
 * DealCase rows give every seat the start once and cover both levels. Bad records must leave no
 * points and name their ReviewProblem, and ScoresBefore must undo a deal's gains and any top-up.
 */
#include "PlayedDeal.h"

#include "game/DealRecord.h"
#include "review/ReviewedDeal.h"
#include "view/TableNarration.h"

#include <QStringList>

#include <gtest/gtest.h>

using review::ReviewedDeal;
using review::ReviewPoint;
using review::ReviewProblem;

namespace {

// One deal to play, with its fields passed straight to PlayedDeal.
struct DealCase {
    std::uint64_t seed;
    int starterBefore;  // the start goes to the seat after this one
    bool buy;
    std::string level;
};

// Every seat holds the start once; seat 1 buys one start and declines another; both levels.
const DealCase Deals[] = {
    {11, 0, false, kebda::ClassicLevel}, {12, 1, false, kebda::ClassicLevel}, {13, 2, true, kebda::ClassicLevel},
    {14, 3, false, kebda::ClassicLevel}, {15, 1, true, kebda::ClassicLevel},  {16, 2, false, kebda::ErosLevel},
};

// The difference between two consecutive points' sums is the number of cards that point's line put
// down.
int CardsDown(const kebda::GameState& state)
{
    int down = 0;
    for (const kebda::PileRecord& pile : state.Piles)
        down += pile.Count;
    return down;
}

// The deal of `row` dealt again and played for its first `steps` steps, nothing else.
struct Replayed {
    kebda::GameState state;
    kebda::Board board;
};
// steps must not exceed the record's length, since resize would otherwise add default steps. The
// row's record must parse, because the result is used without a check.
Replayed ReplayFirst(const kebda::HistoryRow& row, int steps, kebda::ComputerPlayer& players)
{
    kebda::KeptDeal deal = *kebda::ParseDealRecord(row.Record);
    deal.Steps.resize(std::size_t(steps));
    Replayed r;
    // Every seat uses the same player object the review used, so the computers' choices replay
    // identically.
    r.state.Players.fill(&players);
    kebda::HeadlessView view;
    // A refused replay fails the test but still returns the state reached.
    EXPECT_TRUE(kebda::ReplayKeptDeal(r.state, r.board, view, deal));
    return r;
}

} // namespace

TEST(ReviewedDeal, EveryPointShowsTheTableAsTheDealStoodAfterItsSteps)
{
    for (const DealCase& c : Deals) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", level " << c.level);
        const kebda::HistoryRow row = PlayedDeal(c.seed, c.starterBefore, c.buy, c.level);
        const ReviewedDeal deal(row, PlayersOf);
        ASSERT_EQ(deal.Problem(), ReviewProblem::None);
        const std::vector<ReviewPoint>& points = deal.Points();
        ASSERT_GE(points.size(), 10u);
        EXPECT_EQ(points.back().Steps, int(deal.Deal().Steps.size())) << "the end shows the whole deal";
        for (std::size_t k = 0; k < points.size(); ++k) {
            SCOPED_TRACE(testing::Message() << "point " << k << ": " << points[k].Move.toStdString());
            // Steps strictly increase, so no two points show the same moment of the deal.
            if (k > 0) {
                EXPECT_GT(points[k].Steps, points[k - 1].Steps);
            }
            const Replayed r = ReplayFirst(row, points[k].Steps, *deal.Players());
            EXPECT_EQ(points[k].State.Piles, r.state.Piles);
            EXPECT_EQ(points[k].State.Hands, r.state.Hands);
            EXPECT_EQ(points[k].State.DealtHands, r.state.DealtHands);
            EXPECT_EQ(points[k].State.Turn, r.state.Turn);
            EXPECT_EQ(points[k].Board.PileCard, r.board.PileCard);
            EXPECT_EQ(points[k].Board.HandVisible, r.board.HandVisible);
        }
        // Scores are not in the record: they come back from what the history kept after it.
        EXPECT_EQ(points.back().State.SavedScores, row.Deal.Scores);
    }
}

TEST(ReviewedDeal, NamesEachCardAndEachPassOnceAndEndsWithTheResult)
{
    for (const DealCase& c : Deals) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << ", level " << c.level);
        const kebda::HistoryRow row = PlayedDeal(c.seed, c.starterBefore, c.buy, c.level);
        const ReviewedDeal deal(row, PlayersOf);
        ASSERT_EQ(deal.Problem(), ReviewProblem::None);
        const std::vector<ReviewPoint>& points = deal.Points();
        const kebda::GameState& end = points.back().State;
        ASSERT_TRUE(deal.Settled());
        // The settlement read back must be the row's deal facts field for field.
        EXPECT_EQ(*deal.Settled(), row.Deal);

        EXPECT_EQ(points.front().Move, view::AuctionText(points.front().State, false));
        EXPECT_EQ(points.back().Move, view::ResultText(row.Deal, end.CardsLeft));
        // Between the auction's answer and the result, one line per turn: a card or a pass.
        int cards = 0, passes = 0;
        // The first point (the auction) and the last (the result) are skipped. Each line in
        // between puts down at most one card. Total cards must equal the cards on the piles at the
        // end, and cards plus passes must equal Deal.Moves. For example, 20 cards and 7 passes
        // need Moves 27.
        for (std::size_t k = 1; k + 1 < points.size(); ++k) {
            const QString& move = points[k].Move;
            EXPECT_FALSE(move.isEmpty());
            const int down = CardsDown(points[k].State) - CardsDown(points[k - 1].State);
            EXPECT_LE(down, 1) << move.toStdString();
            cards += down;
            passes += move.contains(QStringLiteral("ssz"));  // "Passzoltál.", "Bal passz."
        }
        EXPECT_EQ(cards, CardsDown(end));
        EXPECT_EQ(cards + passes, end.Deal.Moves);
    }
}

TEST(ReviewedDeal, ASmallDealReadsAsTheTableSaysIt)
{
    // The right-hand computer holds the start and seat 1 does not buy it.
    const kebda::HistoryRow row = PlayedDeal(11, 1);
    const ReviewedDeal deal(row, PlayersOf);
    ASSERT_EQ(deal.Problem(), ReviewProblem::None);
    QStringList moves;
    for (const ReviewPoint& point : deal.Points())
        moves << point.Move;
    ASSERT_GT(moves.size(), 9);
    const QStringList opening{
        QStringLiteral("Új osztás. Jobb kezd, a kezdés ára 8."),
        QStringLiteral("Nem vetted meg."),
        QStringLiteral("Jobb Makk kilences, 1. sor, kilencesek nyitnak."),
        QStringLiteral("Szemben passz."),
        QStringLiteral("Bal Zöld kilences, 2. sor."),
        QStringLiteral("Te Makk tízes."),
        QStringLiteral("Jobb Tök kilences, 3. sor."),
        QStringLiteral("Szemben Tök tízes."),
        QStringLiteral("Bal Zöld tízes."),
        QStringLiteral("Passzoltál."),
    };
    EXPECT_EQ(moves.mid(0, opening.size()), opening);
    EXPECT_EQ(moves.back(), QStringLiteral("Vége, Bal nyert +5. Lapok: te 1, jobb 3, szemben 1."));
}

TEST(ReviewedDeal, SaysWhyADealCannotBePlayedAgain)
{
    const kebda::HistoryRow played = PlayedDeal(12, 1);
    const kebda::KeptDeal kept = *kebda::ParseDealRecord(played.Record);
    // A level this build does not know must give UnknownLevel, not a replay.
    kebda::KeptDeal otherLevel = kept;
    otherLevel.Level = "villam";
    // A purchase before anything else, where seat 1 holds the start and cannot buy it.
    kebda::KeptDeal refused = kept;
    // StarterBefore 0 puts the start with seat 1, so the Buy step inserted first asks seat 1 to
    // buy its own start.
    refused.StarterBefore = 0;
    refused.Steps.insert(refused.Steps.begin(), kebda::KeptStep{kebda::KeptStep::Kind::Buy});
    const struct {
        const char* what;
        std::string record;
        ReviewProblem problem;
    } cases[] = {
        {"a row from before the records", "", ReviewProblem::NoRecord},
        {"not a record", "kebda", ReviewProblem::Unreadable},
        {"a level not known here", kebda::FormatDealRecord(otherLevel), ReviewProblem::UnknownLevel},
        {"a step the table refuses", kebda::FormatDealRecord(refused), ReviewProblem::NotPlayable},
        {"the deal as played", played.Record, ReviewProblem::None},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kebda::HistoryRow row = played;
        row.Record = c.record;
        const ReviewedDeal deal(row, PlayersOf);
        EXPECT_EQ(deal.Problem(), c.problem);
        // Points stay empty exactly when a problem is reported.
        EXPECT_EQ(deal.Points().empty(), c.problem != ReviewProblem::None);
    }
}

// Traced on the cases: a settled deal's scores minus its gains, for example 109 - 9 = 100. A
// topped-up deal also gives back 100, for example 130 - 12 - 100 = 18. An abandoned deal's scores
// come back as they are.
TEST(ScoresBefore, TakeBackTheGainsAndTheTopUpOfASettledDealOnly)
{
    const struct {
        const char* what;
        bool abandoned;
        bool toppedUp;
        kebda::PerPlayer<int> gains;
        kebda::PerPlayer<int> after;
        kebda::PerPlayer<int> before;
    } cases[] = {
        {"settled", false, false, {9, -3, -4, -2}, {109, 97, 96, 98}, {100, 100, 100, 100}},
        {"topped up", false, true, {12, -15, -2, 5}, {130, 103, 116, 121}, {18, 18, 18, 16}},
        {"abandoned", true, false, {0, 0, 0, 0}, {104, 96, 100, 100}, {104, 96, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        kebda::DealFacts deal;
        deal.Abandoned = c.abandoned;
        deal.ToppedUp = c.toppedUp;
        deal.Gains = c.gains;
        deal.Scores = c.after;
        EXPECT_EQ(review::ScoresBefore(deal), c.before);
    }
}
