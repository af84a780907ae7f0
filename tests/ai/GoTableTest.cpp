/*
 * Tests MakeGoTable, which for each seat fills a GoTable entry per held card, picks an opening
 * candidate and a start price, and writes a memo. It then sets the buy and sell buttons on the
 * board according to who holds the start. The fixture deals fixed hands with Deal and records memo
 * lines, repaints and flights through RecordingView. The last test plays 300 random deals with and
 * without a memo reader and requires identical state and buttons.
 */
#include "ai/GoTable.h"

#include "CardsByName.h"
#include "RecordingView.h"

#include "game/Cards.h"
#include "game/HeadlessView.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace kebda {
namespace {

class GoTableTest : public ::testing::Test {
protected:
    GameState state;
    Board board;
    RecordingView view{state};

    // Hands and DealtHands both get the deal. Turn is 1 when seat 1 starts and 0 otherwise.
    void Deal(const HandRows& hands, int starter)
    {
        state.Hands = hands;
        state.DealtHands = hands;
        state.StartCard = NoStartCard;
        state.Starter = starter;
        state.Turn = starter == 1 ? 1 : 0;
    }

    const std::vector<std::string>& Memo() const { return view.MemoLines.lines; }
};

// The human holds the worked example; the rest of the deck goes round in order.
HandRows ExampleDeal()
{
    return {
        HandOf({"M10", "Mkiraly", "P7", "P9", "T10", "Tasz", "Z8", "Zfelso"}),
        HandOf({"M7", "M8", "M9", "Malso", "Mfelso", "Masz", "P8", "P10"}),
        HandOf({"Palso", "Pfelso", "Pkiraly", "Pasz", "T7", "T8", "T9", "Talso"}),
        HandOf({"Tfelso", "Tkiraly", "Z7", "Z9", "Z10", "Zalso", "Zkiraly", "Zasz"}),
    };
}

// Seats 3 and 4 hold whole suits, so they bid the top price; seat 2 bids less.
HandRows TiedBidsDeal()
{
    return {
        HandOf({"M7", "M9", "Malso", "Mkiraly", "Z7", "Z9", "Zalso", "Zkiraly"}),
        HandOf({"M8", "M10", "Mfelso", "Masz", "Z8", "Z10", "Zfelso", "Zasz"}),
        HandOf({"P7", "P8", "P9", "P10", "Palso", "Pfelso", "Pkiraly", "Pasz"}),
        HandOf({"T7", "T8", "T9", "T10", "Talso", "Tfelso", "Tkiraly", "Tasz"}),
    };
}

TEST_F(GoTableTest, WorkedExample)
{
    Deal(ExampleDeal(), 1);
    MakeGoTable(state, board, view);

    const Indexed<GoTableEntry, 1, 8> expected{
        {16, 2, 2}, {17, 4, 2}, {16, 1, 2}, {18, 5, 2}, {16, 3, 2}, {16, 3, 2}, {18, 3, 2}, {17, 3, 2},
    };
    EXPECT_EQ(state.GoTable[1], expected);
    // Slot 5 is T10, marked with * in the summary line. Slots 1, 3 and 6 share its lowest total of
    // 16, which is also the record's second value.
    EXPECT_EQ(state.StartChoice[1], (StartChoiceRecord{5, 16, 32}));
    EXPECT_EQ(state.StartPrice[1], 4);

    // One candidate block: a header, one line per suit pile, then the sum line that repeats the
    // GoTable total.
    const std::vector<std::string> firstCandidate{
        "=================== PLAYER 1   ==============================",
        "-----------------M10-----------------",
        "Makk: M10 -> M10,*,*,Mkiraly,*,*,*,*, Pont:2:2",
        "Piros: P10 -> *,*,*,*,*,P7,*,P9, Pont:0:2",
        "Tök: T10 -> T10,*,*,*,Tasz,*,*,*, Pont:3:2",
        "Zöld: Z10 -> *,*,Zfelso,*,*,*,Z8,*, Pont:0:2",
        "---M10sum:16--------",
    };
    // 51 lines make one player's block: a header, eight six-line candidate blocks and a closing
    // pair.
    ASSERT_GE(Memo().size(), 51u);
    EXPECT_EQ(std::vector<std::string>(Memo().begin(), Memo().begin() + 7), firstCandidate);
    EXPECT_EQ(Memo()[49], "=================================================");
    EXPECT_EQ(Memo()[50], "M10=16:2:2,Mkiraly=17:4:2,P7=16:1:2,P9=18:5:2,*T10=16:3:2,Tasz=16:3:2,Z8=18:3:2,Zfelso=17:3:2,");
}

// Per player: its header, six lines for each of the eight candidates, the closing pair.
TEST_F(GoTableTest, MemoReportsEveryPlayerInTheSameShape)
{
    // The leftover line must be gone, since the size check below allows exactly 4 × 51 lines.
    view.MemoLines.lines = {"from the last deal"};
    Deal(ExampleDeal(), 2);
    MakeGoTable(state, board, view);

    constexpr std::size_t perPlayer = 1 + 8 * 6 + 2;
    ASSERT_EQ(Memo().size(), 4 * perPlayer);
    for (int p = 1; p <= 4; ++p) {
        SCOPED_TRACE(p);
        const auto at = [&](std::size_t i) -> const std::string& { return Memo()[(p - 1) * perPlayer + i]; };
        EXPECT_EQ(at(0), "=================== PLAYER " + std::to_string(p) + "   ==============================");
        for (int i = 1; i <= 8; ++i) {
            const std::string& name = CardNames[ExampleDeal()[p][i]];
            const std::size_t block = 1 + (i - 1) * 6;
            EXPECT_EQ(at(block), "-----------------" + name + "-----------------");
            for (std::size_t line = 1; line <= 4; ++line)
                EXPECT_NE(at(block + line).find(" Pont:"), std::string::npos) << at(block + line);
            // The sum line must repeat the candidate's Total from GoTable, so memo and table
            // cannot disagree.
            EXPECT_EQ(at(block + 5), "---" + name + "sum:" + std::to_string(state.GoTable[p][i].Total) + "--------");
        }
        EXPECT_EQ(at(perPlayer - 2), std::string(49, '='));
        // The closing summary stars the card in the seat's chosen start slot.
        EXPECT_NE(at(perPlayer - 1).find("*" + CardNames[ExampleDeal()[p][state.StartChoice[p].Slot]] + "="),
                  std::string::npos);
    }
    // After the four players, DebugPlayer is left at 8.
    EXPECT_EQ(state.DebugPlayer, 8);
}

TEST_F(GoTableTest, OneSuitHandCostsTheTopPrice)
{
    Deal(TiedBidsDeal(), 1);
    MakeGoTable(state, board, view);

    // The whole-suit hand reaches MinTotal 0 and price 12. Seat 2's MinTotal of 6 gives price 9.
    EXPECT_EQ(state.StartChoice[3].MinTotal, 0);
    EXPECT_EQ(state.StartPrice[3], 12);
    EXPECT_EQ(state.StartChoice[2].MinTotal, 6);
    EXPECT_EQ(state.StartPrice[2], 9);
}

TEST_F(GoTableTest, HumanHoldsTheStartAndTheLowerSeatOfEqualBidsBuys)
{
    // The board is set up the wrong way first, so the test shows that MakeGoTable overwrites both
    // settings.
    board.Pass.Enabled = false;
    board.Offer[1].Visible = true;
    Deal(TiedBidsDeal(), 1);
    MakeGoTable(state, board, view);

    // Seats 3 and 4 both offer 12, and the lower seat, 3, becomes the buyer.
    EXPECT_EQ(state.Buyer, 3);
    EXPECT_TRUE(board.Pass.Enabled);
    EXPECT_EQ(board.Pass.Caption, "12");
    EXPECT_EQ(board.Pass.Hint, " Eladom a kezdést 12 pontért!");
    EXPECT_FALSE(board.Offer[1].Visible);
    EXPECT_EQ(board.Offer[1].Caption, "");
    const struct {
        int seat;
        const char* caption;
        const char* hint;
    } offers[] = {
        {2, "9", " Megveszem a kezdést 9 pontért!"},
        {3, "12", " Megveszem a kezdést 12 pontért!"},
        {4, "12", " Megveszem a kezdést 12 pontért!"},
    };
    for (const auto& o : offers) {
        SCOPED_TRACE(o.seat);
        EXPECT_TRUE(board.Offer[o.seat].Visible);
        EXPECT_EQ(board.Offer[o.seat].Caption, o.caption);
        EXPECT_EQ(board.Offer[o.seat].Hint, o.hint);
    }
}

TEST_F(GoTableTest, ComputerHoldsTheStartAndTheHumanMayBuyAtTheBestComputerPrice)
{
    state.Buyer = 4;
    // Buyer is preset to 4 and must survive unchanged. The human's offer shows the best computer
    // price with a trailing space.
    Deal(TiedBidsDeal(), 2);  // the holder's own price is not the highest
    MakeGoTable(state, board, view);

    EXPECT_EQ(state.StartPrice[1], 12);
    EXPECT_TRUE(board.Offer[1].Visible);
    EXPECT_EQ(board.Offer[1].Caption, "12 ");
    EXPECT_EQ(board.Offer[1].Hint, " Megveszem a kezdést 12 pontért!");
    EXPECT_EQ(board.Pass.Caption, "");
    EXPECT_EQ(board.Pass.Hint, " Passz...");
    EXPECT_EQ(state.Buyer, 4);
}

TEST_F(GoTableTest, ComputerCandidatesAreMarkedAndShownInTheOpenView)
{
    const struct {
        bool openCards;
        std::size_t repaints;
    } cases[] = {{false, 0}, {true, 3}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.openCards);
        state.OpenCards = tc.openCards;
        view.Repaints.clear();
        Deal(ExampleDeal(), 1);
        MakeGoTable(state, board, view);

        HandRows marked = ExampleDeal();
        // Adding 64 to a dealt card marks it as that computer seat's candidate. Seat 1 is left
        // unmarked.
        for (int p = 2; p <= 4; ++p)
            marked[p][state.StartChoice[p].Slot] += 64;
        EXPECT_EQ(state.DealtHands, marked);
        // Repaints happen only when OpenCards is set, one each for seats 2, 3 and 4 in that order.
        ASSERT_EQ(view.Repaints.size(), tc.repaints);
        // Each seat is repainted as soon as its own candidate is marked.
        HandRows progress = ExampleDeal();
        for (std::size_t r = 0; r < tc.repaints; ++r) {
            const int p = static_cast<int>(r) + 2;
            progress[p] = marked[p];
            // Each snapshot holds the marks of the seats done so far and none of the later ones.
            EXPECT_EQ(view.Repaints[r], progress);
        }
    }
}

// Nobody reading the memo must not change a single price or choice.
TEST(GoTableWithoutReport, PricesAndChoosesAsWithTheReport)
{
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        GameState reported;
        CardRandom random(seed);
        ShuffleAndDeal(reported, random);
        reported.StartCard = NoStartCard;
        reported.Starter = static_cast<int>(seed % 4) + 1;
        reported.Turn = reported.Starter == 1 ? 1 : 0;
        GameState silent = reported;
        Board reportedBoard, silentBoard;
        RecordingView reader(reported);
        HeadlessView nobody;

        MakeGoTable(reported, reportedBoard, reader);
        MakeGoTable(silent, silentBoard, nobody);

        SCOPED_TRACE(seed);
        // A non-empty memo proves the reader really received the report that the silent run
        // skipped.
        ASSERT_FALSE(reader.MemoLines.lines.empty());
        EXPECT_EQ(silent.StartChoice, reported.StartChoice);
        EXPECT_EQ(silent.StartPrice, reported.StartPrice);
        EXPECT_EQ(silent.Buyer, reported.Buyer);
        EXPECT_EQ(silent.GoTable, reported.GoTable);
        EXPECT_EQ(silent.DealtHands, reported.DealtHands);
        EXPECT_EQ(silent.TrialPiles, reported.TrialPiles);
        EXPECT_EQ(std::tie(silent.ProbeCard, silent.ProbeScore, silent.ProbeHeld, silent.DebugPlayer),
                  std::tie(reported.ProbeCard, reported.ProbeScore, reported.ProbeHeld, reported.DebugPlayer));
        EXPECT_EQ(silentBoard.Offer, reportedBoard.Offer);
        EXPECT_EQ(silentBoard.Pass, reportedBoard.Pass);
    }
}

} // namespace
} // namespace kebda
