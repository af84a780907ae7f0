/*
 * Tests STRATEGO, which scores a hand against the four trial piles and returns a slot, a pile and
 * a total. It also writes memo lines chosen by DebugPlayer and, when ProbeCard is set, a probe
 * score and held count. The fixture loads TrialPiles with SetPiles, and Run gathers STRATEGO's
 * outputs. The last test checks ScoreTrialPiles against WalkedScores, a card-by-card walk round
 * each suit.
 */
#include "ai/Stratego.h"

#include "CardsByName.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace kebda {
namespace {

using Lines = std::vector<std::string>;

struct Choice {
    // The -1 defaults show any output STRATEGO leaves unwritten, apart from 0, which means no
    // choice.
    int Slot = -1;
    int Pile = -1;
    int Total = -1;
};

class StrategoTest : public ::testing::Test {
protected:
    GameState state;
    KeptLines memo;

    // Trial piles by their next card; count is the cards already on each pile.
    void SetPiles(std::initializer_list<std::string_view> nextCards, int count = 0)
    {
        // Piles are numbered 1..4 in the order given. The named card is stored in both card fields
        // of the record.
        int k = 1;
        for (std::string_view name : nextCards) {
            state.TrialPiles[k] = {Code(name), count, Code(name)};
            ++k;
        }
    }

    Choice Run(const HandRow& hand)
    {
        Choice c;
        STRATEGO(state, memo, hand, c.Slot, c.Pile, c.Total);
        return c;
    }
};

HandRow ExampleHand() { return HandOf({"M10", "Mkiraly", "P7", "P9", "T10", "Tasz", "Z8", "Zfelso"}); }
const Lines ExamplePileLines{
    "Makk: M10 -> M10,*,*,Mkiraly,*,*,*,*, Pont:2:2",
    "Piros: P10 -> *,*,*,*,*,P7,*,P9, Pont:0:2",
    "Tök: T10 -> T10,*,*,*,Tasz,*,*,*, Pont:3:2",
    "Zöld: Z10 -> *,*,Zfelso,*,*,*,Z8,*, Pont:0:2",
};

TEST_F(StrategoTest, WorkedExampleAtTheStartOfADeal)
{
    state.StartCard = NoStartCard;
    state.DebugPlayer = 5;
    state.ProbeCard = Code("M10");
    SetPiles({"M10", "P10", "T10", "Z10"});

    const Choice c = Run(ExampleHand());

    EXPECT_EQ(c.Total, 16);
    // The probe values equal the "Pont:2:2" of the Makk line, whose pile card is M10.
    EXPECT_EQ(state.ProbeScore, 2);
    EXPECT_EQ(state.ProbeHeld, 2);
    // Pile 3, Tök, has the highest pile score, 3, and its next card T10 sits in slot 5.
    EXPECT_EQ(c.Pile, 3);
    EXPECT_EQ(c.Slot, 5);
    EXPECT_EQ(memo.lines, ExamplePileLines);
}

TEST_F(StrategoTest, DebugPlayerSelectsTheMemoOutput)
{
    Lines withHand{"Lap:M10,Mkiraly,P7,P9,T10,Tasz,Z8,Zfelso,"};
    withHand.insert(withHand.end(), ExamplePileLines.begin(), ExamplePileLines.end());
    withHand.push_back("Nyero lap:T10: ");
    Lines appended{"earlier"};
    appended.insert(appended.end(), ExamplePileLines.begin(), ExamplePileLines.end());

    const struct {
        int debugPlayer;
        Lines expected;
    } cases[] = {
        {1, withHand},  // the human's check clears the memo first
        {2, {"earlier"}},
        {4, {"earlier"}},
        {5, appended},
        {8, appended},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.debugPlayer);
        state.StartCard = NoStartCard;
        state.DebugPlayer = tc.debugPlayer;
        SetPiles({"M10", "P10", "T10", "Z10"});
        memo.lines = {"earlier"};
        Run(ExampleHand());
        EXPECT_EQ(memo.lines, tc.expected);
    }
}

TEST_F(StrategoTest, DuringPlayAHandWithoutANextCardChoosesNothing)
{
    state.StartCard = Code("P10");
    state.DebugPlayer = 1;
    // Count 1 means each pile already has one card. The piles are listed in the order set here,
    // starting with Piros.
    SetPiles({"Palso", "Z10", "T10", "M10"}, 1);

    const Choice c = Run(HandOf({"**", "**", "M7", "P8", "T7", "Z7", "**", "Zasz"}));

    // None of the piles' next cards (Palso, Z10, T10, M10) is in the hand, so nothing is chosen.
    EXPECT_EQ(c.Slot, 0);
    EXPECT_EQ(c.Pile, 0);
    const Lines expected{
        "Lap:**,**,M7,P8,T7,Z7,**,Zasz,",
        "Piros: Palso -> *,*,*,*,*,P8,*,*, Pont:0:1",
        "Zöld: Z10 -> *,*,*,*,Zasz,Z7,*,*, Pont:0:2",
        "Tök: T10 -> *,*,*,*,*,T7,*,*, Pont:0:1",
        "Makk: M10 -> *,*,*,*,*,M7,*,*, Pont:0:1",
    };
    EXPECT_EQ(memo.lines, expected);
}

TEST_F(StrategoTest, DuringPlayAServablePileScoresAtLeast101)
{
    state.StartCard = Code("P10");
    state.DebugPlayer = 1;
    SetPiles({"M10", "Palso", "T10", "Z10"});  // pile 1 empty so far, no gap before its card

    const Choice c = Run(HandOf({"M10", "P8", "**", "**", "**", "**", "**", "**"}));

    EXPECT_EQ(c.Pile, 1);
    EXPECT_EQ(c.Slot, 1);
    // During play a held next card with no gap scores 100, plus Count × 10 = 0, plus the pile
    // number 1, giving 101.
    EXPECT_EQ(memo.lines[1], "Makk: M10 -> M10,*,*,*,*,*,*,*, Pont:101:1");
    EXPECT_EQ(memo.lines.back(), "Nyero lap:M10: ");
}

TEST_F(StrategoTest, EqualPilesGoToTheLowerNumberAtTheStartAndTheHigherDuringPlay)
{
    const struct {
        int startCard;
        int pile;
        int slot;
    } cases[] = {
        {NoStartCard, 1, 1},
        {Code("P10"), 3, 3},  // the pile term holds the pile number
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.startCard);
        state.StartCard = tc.startCard;
        SetPiles({"M10", "P10", "T10", "Z10"});
        const Choice c = Run(HandOf({"M10", "Mkiraly", "T10", "Tkiraly", "**", "**", "**", "**"}));
        EXPECT_EQ(c.Pile, tc.pile);
        EXPECT_EQ(c.Slot, tc.slot);
    }
}

TEST_F(StrategoTest, AtTheStartAHeldNextCardWithoutGapsBehindItIsNotChosen)
{
    state.StartCard = NoStartCard;
    SetPiles({"M10", "P10", "T10", "Z10"});

    const Choice c = Run(HandOf({"M10", "Malso", "Mfelso", "P7", "**", "**", "**", "**"}));

    EXPECT_EQ(c.Slot, 0);
    EXPECT_EQ(c.Pile, 0);
    // Slot and pile are both 0, yet the total of 5 still includes the Piros pile that no card here
    // can serve.
    EXPECT_EQ(c.Total, 5);  // the unservable Piros pile still counts
}

TEST_F(StrategoTest, NoProbeCardLeavesTheProbeValues)
{
    state.StartCard = NoStartCard;
    state.ProbeCard = 0;
    state.ProbeScore = 7;
    state.ProbeHeld = 9;
    SetPiles({"M10", "P10", "T10", "Z10"});

    Run(ExampleHand());

    // With ProbeCard 0 the earlier probe values stay as they were.
    EXPECT_EQ(state.ProbeScore, 7);
    EXPECT_EQ(state.ProbeHeld, 9);
}

// The card choice's scoring walked card by card round each pile's suit: every held card
// scores its bonus and the cards waited for since the previous held one.
TrialScores WalkedScores(const PileRecords& piles, std::uint64_t held, bool duringPlay)
{
    TrialScores scores;
    for (int k = 1; k <= 4; ++k) {
        int card = piles[k].Next;
        int gap = 0;
        // Walks at most eight cards from the pile's next card with Inci, stopping at once if Next
        // is 0 or beyond CardCount.
        for (int step = 0; step < 8 && card >= 1 && card <= CardCount; ++step, card = Inci(card)) {
            if ((held >> card & 1) == 0) {
                ++gap;
                continue;
            }
            // At the start a held card adds the count of unheld cards before it. During play it
            // adds 100 + 1000 × gap, so a card two behind scores 2100.
            scores.Score[k] += duringPlay ? 100 + 1000 * gap : gap;
            ++scores.Held[k];
            gap = 0;
        }
        // Only during play does a pile also score ten per card already on it, plus its own number.
        if (duringPlay)
            scores.Score[k] += piles[k].Count * 10 + k;
        scores.Total += scores.Score[k];
    }
    return scores;
}

TEST(ScoreTrialPiles, ScoresAsTheWalkRoundEachSuit)
{
    std::mt19937_64 random(15);
    std::uniform_int_distribution<int> next(0, CardCount);
    std::uniform_int_distribution<int> count(0, 8);
    for (int round = 0; round < 5000; ++round) {
        // The mask keeps bits 1..32 and clears bit 0, because card codes start at 1.
        const std::uint64_t held = random() & ~std::uint64_t{1} & 0x1FFFFFFFFu;  // any set of cards 1..32
        PileRecords piles;
        for (PileRecord& pile : piles) {
            // Next can also be 0, which makes the walk stop at once.
            pile.Next = next(random);
            pile.Count = count(random);
        }
        for (const bool duringPlay : {false, true})
            ASSERT_EQ(ScoreTrialPiles(piles, held, duringPlay), WalkedScores(piles, held, duringPlay))
                << "held " << held << ", round " << round << ", during play " << duringPlay;
    }
}

} // namespace
} // namespace kebda
