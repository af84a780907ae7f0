/*
 * Tests Dobas, which plays one seat's turn from a given hand and card count. It updates the piles,
 * the trial piles, the played and dealt records and LastMove, and hands the card's flight to a
 * RecordingView. The fixture gives each case a fresh GameState and Board, four pile positions and
 * eight cards a seat. LayPile keeps Piles and board.PileTag agreeing, as a real game would have
 * left them. Table-driven tests call Reset before each case, so that no case sees another's state.
 * Move passes the seat's own hand and count, which Dobas changes in place; the pass-check test
 * passes copies instead.
 */
#include "ai/Dobas.h"

#include "CardsByName.h"
#include "RecordingView.h"

#include <gtest/gtest.h>

namespace kebda {
namespace {

class DobasTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    // Built from state, so state must stay declared before it: members are initialised in
    // declaration order.
    RecordingView view{state};

    void SetUp() override { Reset(); }

    void Reset()
    {
        // Assigned anew rather than rebuilt, so the view keeps its hold on this same state; its
        // recorded flights are cleared by hand.
        state = GameState{};
        board = Board{};
        // Expected flight targets are read back from these positions.
        state.PilePos = {{122, 120}, {122, 210}, {122, 300}, {122, 390}};
        state.CardsLeft = {8, 8, 8, 8};
        view.Flights.clear();
    }

    // A pile already in play, as the pile rules would have left it.
    void LayPile(int pile, PileRecord record)
    {
        state.Piles[pile] = record;
        // The board's tag shows the card each pile needs next.
        board.PileTag[pile] = record.Next;
    }

    void Move(int seat) { Dobas(state, board, view, state.Hands[seat], state.CardsLeft[seat]); }
};

TEST_F(DobasTest, EmptyTrialPilesGetTheFreeStartRankCards)
{
    // A record holds the first card, the count and the card needed next: P10 with one card waits
    // for Palso.
    const PileRecord p10{Code("P10"), 1, Code("Palso")};
    const PileRecord z10{Code("Z10"), 1, Code("Zalso")};
    const PileRecord m10Up{Code("M10"), 3, Code("Mkiraly")};
    const PileRecord t10Up{Code("T10"), 2, Code("Tfelso")};
    // A trial pile holds only its opening card: count 0, with its next card the card itself.
    const auto opened = [](const char* name) { return PileRecord{Code(name), 0, Code(name)}; };

    // Each case gives the real piles and the trial piles expected after a turn. Empty piles get
    // the start-rank cards not yet down, and a started pile is copied as it is.
    const struct {
        const char* name;
        PileRecords piles;
        PileRecords trial;
    } cases[] = {
        {"P10 on pile 2", {{}, p10, {}, {}}, {opened("Z10"), p10, opened("T10"), opened("M10")}},
        {"Z10 off its own pile", {{}, p10, z10, {}}, {opened("T10"), p10, z10, opened("M10")}},
        {"all piles started", {m10Up, p10, t10Up, z10}, {m10Up, p10, t10Up, z10}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        Reset();
        state.StartCard = Code("P10");
        state.Piles = tc.piles;
        state.Turn = 2;
        // With an empty hand only the trial piles may change, and Piles must come out as they went
        // in.
        Move(2);  // an empty hand plays nothing
        EXPECT_EQ(state.TrialPiles, tc.trial);
        EXPECT_EQ(state.Piles, tc.piles);
    }
}

TEST_F(DobasTest, ASuitNeedNotGrowOnThePileOfItsNumber)
{
    state.StartCard = Code("P10");
    LayPile(2, {Code("P10"), 1, Code("Palso")});
    state.Turn = 2;
    // Z10 in slot 4 is the only card that fits: another 10 opens an empty pile.
    state.Hands[2] = HandOf({"M7", "P7", "T7", "Z10", "**", "**", "**", "**"});

    Move(2);

    EXPECT_EQ(state.LastMove, 4);
    ASSERT_EQ(view.Flights.size(), 1u);
    EXPECT_EQ(view.Flights[0].ToLeft, state.PilePos[1].Left);
    // Z10 goes to pile 1, though Zöld is not pile 1's suit.
    EXPECT_EQ(state.Piles[1], (PileRecord{Code("Z10"), 1, Code("Zalso")}));
}

TEST_F(DobasTest, TheOpenerPlaysItsAuctionChoiceOnThePileOfItsSuit)
{
    // T9 sits in slot 4, the slot the auction choice names and the dealt hand highlights.
    const HandRow dealt = HandOf({"M7", "M8", "P9", "T9", "Z7", "Z8", "Z9", "Zasz"});
    state.StartCard = NoStartCard;
    state.Turn = 3;
    state.Hands[3] = dealt;
    state.DealtHands[3] = dealt;
    state.DealtHands[3][4] += HighlightedMark;
    state.StartChoice[3] = {4, 10, 12};
    // The probe fields and visible offers are set so that the test can see the move clear them.
    state.ProbeCard = state.ProbeScore = state.ProbeHeld = 5;
    for (ButtonModel& offer : board.Offer)
        offer.Visible = true;

    Move(3);

    const int t9 = Code("T9");
    EXPECT_EQ(state.LastMove, 4);
    for (int k = 1; k <= 4; ++k)
        EXPECT_FALSE(board.Offer[k].Visible) << k;
    EXPECT_EQ(state.ProbeCard + state.ProbeScore + state.ProbeHeld, 0);
    ASSERT_EQ(view.Flights.size(), 1u);
    // The first card from seat 3 starts at its fan's first slot, 5/135, as in the table of flight
    // starts below.
    EXPECT_EQ(view.Flights[0], (Flight{5, 135, state.PilePos[3].Top, state.PilePos[3].Left, t9, dealt}));
    EXPECT_EQ(state.StartCard, t9);
    // A pile opened by T9 waits for T10 next.
    EXPECT_EQ(state.Piles[3], (PileRecord{t9, 1, Code("T10")}));
    EXPECT_EQ(state.PlayedCards[3][1], t9);
    // The highlight mark gives way to the shaded mark, which shows the card as played.
    EXPECT_EQ(state.DealtHands[3][4], t9 + ShadedMark);
    EXPECT_EQ(state.Hands[3][4], 0);
    EXPECT_EQ(state.CardsLeft[3], 7);
}

TEST_F(DobasTest, AComputerWithoutANextCardPutsNothingDown)
{
    state.StartCard = Code("P10");
    LayPile(2, {Code("P10"), 1, Code("Palso")});
    state.Turn = 4;
    state.LastMove = 5;
    // Only sevens and eights: the P pile waits for Palso, and no ten is there to open an empty
    // pile.
    state.Hands[4] = HandOf({"M7", "M8", "P7", "P8", "T7", "T8", "Z7", "Z8"});
    const GameState before = state;

    Move(4);

    // LastMove 0 records a pass, and nothing else in the state may change.
    EXPECT_EQ(state.LastMove, 0);
    EXPECT_TRUE(view.Flights.empty());
    EXPECT_EQ(state.Hands, before.Hands);
    EXPECT_EQ(state.CardsLeft, before.CardsLeft);
    EXPECT_EQ(state.Piles, before.Piles);
    EXPECT_EQ(state.PlayedCards, before.PlayedCards);
}

TEST_F(DobasTest, ThePassCheckOnlyDecidesForTheHuman)
{
    const struct {
        const char* hand;
        HandRow cards;
        int lastMove;
    } cases[] = {
        {"playable", HandOf({"M7", "**", "T10", "Tasz", "**", "Z8", "Z9", "**"}), 3},
        {"nothing fits", HandOf({"M7", "**", "T7", "Tasz", "**", "Z8", "Z9", "**"}), 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.hand);
        Reset();
        state.StartCard = Code("P10");
        LayPile(2, {Code("P10"), 2, Code("Pfelso")});
        state.Turn = 1;
        // The human seat only checks whether a pass is allowed. LastMove becomes the playable slot
        // (3, the T10) or 0, and no card moves.
        state.DebugPlayer = 1;
        state.Hands[1] = tc.cards;
        state.DealtHands[1] = tc.cards;
        state.CardsLeft[1] = 5;
        const GameState before = state;
        // Copies of the hand and the count, to prove Dobas writes into neither.
        HandRow handCopy = state.Hands[1];
        int scratch = state.CardsLeft[1];

        Dobas(state, board, view, handCopy, scratch);

        EXPECT_EQ(state.LastMove, tc.lastMove);
        EXPECT_EQ(handCopy, tc.cards);
        EXPECT_EQ(scratch, 5);
        EXPECT_EQ(state.Hands, before.Hands);
        EXPECT_EQ(state.CardsLeft, before.CardsLeft);
        EXPECT_EQ(state.PlayedCards, before.PlayedCards);
        EXPECT_EQ(state.DealtHands, before.DealtHands);
        EXPECT_EQ(state.Piles, before.Piles);
        EXPECT_TRUE(view.Flights.empty());
        ASSERT_FALSE(view.MemoLines.lines.empty());
        // rfind from position 0 tests that the first memo line starts with "Lap:".
        EXPECT_EQ(view.MemoLines.lines[0].rfind("Lap:", 0), 0u);
    }
}

TEST_F(DobasTest, TheCardFliesFromWhereTheViewDrawsIt)
{
    const struct {
        int seat;
        bool openCards;
        int slot;
        int cardsLeft;
        int top;
        int left;
    } cases[] = {
        {2, true, 1, 8, 30, 578},
        {2, true, 8, 8, 275, 578},
        {3, true, 1, 8, 5, 135},
        {3, true, 8, 8, 5, 450},
        {4, false, 8, 8, 30, 12},  // closed view: the n-th card played from position n - 1
        {4, false, 1, 3, 205, 12},
        {3, false, 2, 1, 5, 450},
    };
    const int malso = Code("Malso");
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << "seat " << tc.seat << " slot " << tc.slot << " left " << tc.cardsLeft);
        Reset();
        state.OpenCards = tc.openCards;
        state.StartCard = Code("M10");
        LayPile(1, {Code("M10"), 1, malso});
        state.Turn = tc.seat;
        state.Hands[tc.seat] = HandRow{};
        state.Hands[tc.seat][tc.slot] = malso;
        state.CardsLeft[tc.seat] = tc.cardsLeft;
        const HandRow before = state.Hands[tc.seat];

        Move(tc.seat);

        ASSERT_EQ(view.Flights.size(), 1u);
        EXPECT_EQ(view.Flights[0],
                  (Flight{tc.top, tc.left, state.PilePos[1].Top, state.PilePos[1].Left, malso, before}));
        // The card is recorded as the (9 − cardsLeft)-th played: slot 1 when 8 were left.
        EXPECT_EQ(state.PlayedCards[tc.seat][9 - tc.cardsLeft], malso);
        EXPECT_EQ(state.DealtHands[tc.seat][tc.slot], malso + ShadedMark);
        EXPECT_EQ(state.Hands[tc.seat][tc.slot], 0);
        EXPECT_EQ(state.CardsLeft[tc.seat], tc.cardsLeft - 1);
    }
}

} // namespace
} // namespace kebda
