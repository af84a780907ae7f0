#include "DealChecker.h"
#include "DealPlayer.h"

#include "ai/Klasszikus.h"
#include "game/Auction.h"
#include "game/Cards.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace kebda::sim {
namespace {

// The start's price paid the wrong way: the buyer gains it and the seller pays it. Returns
// whether a price had been paid.
bool PayTheWrongWay(GameState& state)
{
    bool paid = false;
    for (int p = 1; p <= 4; ++p) {
        paid = paid || state.DealGains[p] != 0;
        state.Scores[p] -= 2 * state.DealGains[p];
        state.DealGains[p] = -state.DealGains[p];
    }
    return paid;
}

// Classic players at a table and a checker watching it.
class CheckedTable : public ::testing::Test {
protected:
    GameState state;
    Board board;
    HeadlessView view;
    Klasszikus classic;
    DealChecker checker;

    // The deal of seed 1 with the start at `starter`, priced by the computers.
    void NewDeal(int starter)
    {
        state = GameState{};
        state.Players.fill(&classic);
        board = Board{};
        state.SavedScores = {100, 100, 100, 100};
        state.Starter = starter - 1;
        CardRandom random(1);
        NewGame(state, board, view, random);
    }

    bool Step(Move move = {}) { return checker.AfterMove(move, state, board); }

    // What a computer's move does, but with a card and pile of the test's choosing.
    void Lay(int seat, int slot, int pile)
    {
        const int card = state.Hands[seat][slot];
        state.PlayedCards[seat][9 - state.CardsLeft[seat]] = card;
        PCDown(state, board, pile, card);
        state.Hands[seat][slot] = 0;
        --state.CardsLeft[seat];
        state.Turn = seat == 4 ? 1 : seat + 1;
    }
};

// A deal with one suit per seat: seat 1 Makk (1..8), seat 2 Piros (9..16), seat 3 Tök
// (17..24), seat 4 Zöld (25..32). Seat 1 has opened with M10 (4) on pile 1 and the pause
// tick has passed, so seat 2 is to move.
class DealCheckerTest : public CheckedTable {
protected:
    void SetUp() override { Deal(); }

    // Before play, the cards of two hand slots, each a seat and a slot, may change places.
    using Slot = std::pair<int, int>;
    void Deal(Slot one = {}, Slot other = {})
    {
        NewDeal(1);
        for (int p = 1; p <= 4; ++p)
            for (int k = 1; k <= 8; ++k)
                state.Hands[p][k] = 8 * (p - 1) + k;
        if (one.first != 0)
            std::swap(state.Hands[one.first][one.second], state.Hands[other.first][other.second]);
        board.HandTag = state.Hands[1];
        ASSERT_TRUE(checker.DealStarted(state, board));

        ASSERT_TRUE(PutDown(state, board, view, 1, 4));
        ASSERT_TRUE(Step({Move::Kind::Place, 4, 1}));
        GoTimerOn(state, board, view);
        ASSERT_TRUE(Step());
        ASSERT_EQ(state.Turn, 2);
    }

    void ExpectFault(const std::string& what)
    {
        ASSERT_TRUE(checker.Found());
        EXPECT_NE(checker.Found()->what.find(what), std::string::npos) << checker.Found()->what;
        EXPECT_EQ(checker.Found()->step, 3);
    }

    // Something done to the table as it stands, and the step the checker is told of: passed
    // when `fault` is empty, else caught with these words.
    struct StepCase {
        const char* what;
        std::function<void()> act;
        Move move;
        std::string fault;
    };

    // Each case from the table as it stands now.
    void ExpectEach(const std::vector<StepCase>& cases)
    {
        const GameState table = state;
        const Board tableBoard = board;
        const DealChecker seen = checker;
        for (const StepCase& c : cases) {
            state = table;
            board = tableBoard;
            checker = seen;
            c.act();
            EXPECT_EQ(Step(c.move), c.fault.empty()) << c.what;
            if (!c.fault.empty() && checker.Found()) {
                EXPECT_EQ(checker.Found()->what, c.fault) << c.what;
            }
        }
        state = table;
        board = tableBoard;
        checker = seen;
    }
};

TEST_F(DealCheckerTest, LegalPlacementsPass)
{
    Lay(2, 4, 2);  // P10, T10 and Z10 open piles with the start rank
    EXPECT_TRUE(Step());
    Lay(3, 4, 3);
    EXPECT_TRUE(Step());
    Lay(4, 4, 4);
    EXPECT_TRUE(Step());
    ASSERT_TRUE(PutDown(state, board, view, 1, 5));  // M-Alsó follows M10
    EXPECT_TRUE(Step({Move::Kind::Place, 5, 1}));
    EXPECT_FALSE(checker.Found());
}

TEST_F(DealCheckerTest, CatchesACardOfAnotherRankOpeningAPile)
{
    Lay(2, 3, 2);  // P9 while the start rank is 10
    EXPECT_FALSE(Step());
    ExpectFault("P9 (11) opened pile 2, but the start card is M10 (4)");
}

TEST_F(DealCheckerTest, CatchesACardThatDoesNotFollowThePilesTop)
{
    Lay(2, 4, 1);  // P10 on M10
    EXPECT_FALSE(Step());
    ExpectFault("P10 (12) went on pile 1, whose top card is M10 (4)");
}

TEST_F(DealCheckerTest, CatchesACardPutDownOutOfTurn)
{
    Lay(3, 4, 2);
    EXPECT_FALSE(Step());
    ExpectFault("seat 3 put T10 (20) down out of turn");
}

TEST_F(DealCheckerTest, CatchesACardInTwoPlaces)
{
    state.Hands[3][1] = 4;  // M10 lies on pile 1 already
    EXPECT_FALSE(Step());
    ExpectFault("M10 (4) is in 2 places");
}

TEST_F(DealCheckerTest, CatchesPileRecordsThatDisagreeWithTheCards)
{
    const auto faultAfter = [this](auto spoil, const std::string& what) {
        spoil();
        EXPECT_FALSE(Step());
        ExpectFault(what);
        Deal();
    };
    faultAfter([&] { state.Piles[1].First = 5; }, "pile 1: First is Malso (5), its first card M10 (4)");
    faultAfter([&] { state.Piles[1].Next = 6; }, "pile 1: Next is Mfelso (6), should be Malso (5)");
    faultAfter([&] { board.PileTag[1] = 0; }, "pile 1: the image's tag is 0, Next Malso (5)");
    faultAfter([&] { board.PileCard[1] = 5; }, "pile 1: the image shows Malso (5), its top card is M10 (4)");
    faultAfter([&] { state.Piles[3].Count = 1; }, "0 cards recorded as played, but 1 piles grew");
}

TEST_F(DealCheckerTest, PointsMoveOnlyWithTheSaleOfTheStart)
{
    state.Scores[2] -= 5;  // a payment between seats after the first card, though nothing was sold
    state.Scores[1] += 5;
    EXPECT_FALSE(Step());
    EXPECT_EQ(checker.Found()->what, "scores 105, 95, 100, 100, deal gains 0, 0, 0, 0; the rules give 100, 100, 100, "
                                     "100 and 0, 0, 0, 0 with no sale of the start");
}

TEST_F(DealCheckerTest, ARefusedDropIsOneThatDoesNotFitAndChangesNothing)
{
    // P10, T10 and Z10 open the other piles; seat 1, to move, holds the Makk cards but M10.
    for (int seat = 2; seat <= 4; ++seat) {
        Lay(seat, 4, seat);
        ASSERT_TRUE(Step());
    }
    const unsigned pileOne = 1u << 1;
    // M-Alsó (slot 5) follows M10 on pile 1; M-Felső (slot 6) lies two ranks above it.
    const auto drop = [this](int slot) { return [this, slot] { PutDown(state, board, view, 1, slot); }; };
    ExpectEach({
        {"a card two ranks up is refused", drop(6), {Move::Kind::Place, 6, 0, pileOne}, ""},
        {"the follower is taken", drop(5), {Move::Kind::Place, 5, 1}, ""},
        {"a refusal that hands the turn on",
         [&] {
             drop(6)();
             state.Turn = PauseTurnOffset + 2;
         },
         {Move::Kind::Place, 6, 0, pileOne},
         "a drop no pile took changed Turn from 1 to 101"},
        {"the follower refused", [] {}, {Move::Kind::Place, 5, 0, pileOne},
         "pile 1 refused Malso (5), which fits on its top card M10 (4)"},
        {"taken by another pile than the one it went on", drop(5), {Move::Kind::Place, 5, 2},
         "a card went on pile 1, but pile 2 took seat 1's card"},
    });
}

TEST_F(DealCheckerTest, ASeatPassesOnlyWhenNoCardOfItsHandFits)
{
    // Seat 2 holds P10, which would open an empty pile.
    state.Turn = 3;
    EXPECT_FALSE(Step());
    ExpectFault("seat 2 passed holding P10 (12), which fits a pile");

    // Seat 1 holds M-Alsó, which follows M10 on pile 1.
    Deal();
    Lay(2, 4, 2);
    ASSERT_TRUE(Step());
    Lay(3, 4, 3);
    ASSERT_TRUE(Step());
    Lay(4, 4, 4);
    ASSERT_TRUE(Step());
    state.Turn = PauseTurnOffset + 2;
    EXPECT_FALSE(Step({Move::Kind::Pass}));
    EXPECT_EQ(checker.Found()->what, "seat 1 passed holding Malso (5), which fits a pile");
}

TEST_F(DealCheckerTest, SeatOnesPassIsTakenWhenNoCardOfItsHandFits)
{
    // Seat 1 gets P7 for its M-Alsó: once the four 10s are down, nothing of its hand fits.
    Deal({1, 5}, {2, 1});
    for (int seat = 2; seat <= 4; ++seat) {
        Lay(seat, 4, seat);
        ASSERT_TRUE(Step());
    }
    board.Pass.Enabled = false;  // refused: the turn stays with seat 1
    EXPECT_FALSE(Step({Move::Kind::Pass}));
    EXPECT_EQ(checker.Found()->what, "seat 1's PASS was refused, though no card of its hand fits a pile");
}

TEST_F(DealCheckerTest, TheSeatsMoveInTurnWithTurnNamingTheNext)
{
    // Seat 2 to move.
    ExpectEach({
        {"seat 2 moves, seat 3 next", [&] { Lay(2, 4, 2); }, {}, ""},
        {"seat 3 left out", [&] {
             Lay(2, 4, 2);
             state.Turn = 4;
         }, {}, "Turn is 4, but it is seat 3's move"},
        {"a tick that moves nobody", [] {}, {}, "Turn is 2, but it is seat 3's move"},
        {"a pause after a computer's move", [&] {
             Lay(2, 4, 2);
             state.Turn = PauseTurnOffset + 3;
         }, {},
         "Turn is 102 after a tick: the pause before seat 3's move lasts one tick"},
        {"seat 1 passing in seat 2's turn", [&] { state.Turn = 3; }, {Move::Kind::Pass},
         "seat 1 took a turn, but it was seat 2's"},
    });

    // Seat 1 left out after seat 4.
    for (int seat = 2; seat <= 3; ++seat) {
        Lay(seat, 4, seat);
        ASSERT_TRUE(Step());
    }
    Lay(4, 4, 4);
    state.Turn = 2;
    EXPECT_FALSE(Step());
    EXPECT_EQ(checker.Found()->what, "Turn is 2, but it is seat 1's move");
}

TEST_F(DealCheckerTest, APassWithNothingThatFitsIsFine)
{
    // Seat 3 gets P7 for its T10: then it holds no 10 and no Alsó of a suit in play.
    Deal({2, 1}, {3, 4});
    Lay(2, 4, 2);  // P10
    EXPECT_TRUE(Step());
    state.Turn = 4;  // seat 3 passes
    EXPECT_TRUE(Step()) << checker.Found()->what;
}

// The deal of seed 1 as dealt, before any card, with the start where the test puts it.
class AuctionCheckTest : public CheckedTable {
protected:
    void Start(int starter)
    {
        NewDeal(starter);
        ASSERT_TRUE(checker.DealStarted(state, board));
        if (starter == 1)
            ASSERT_GT(state.Buyer, 0) << "no computer bids for the start";
        else
            ASSERT_GT(state.StartPrice[1], 0) << "the start has no price";
    }

    // Seat 1's auction move as the table makes it.
    void Act(Move::Kind kind)
    {
        if (kind == Move::Kind::Buy)
            SL1Click(state, board);
        else
            PassOnclick(state, board, view);
    }
};

TEST_F(AuctionCheckTest, TheStartChangesHandsFromBuyerToSellerAtTheAuctionsPrice)
{
    const auto none = [](GameState&) {};
    const auto wrongWay = [](GameState& s) { PayTheWrongWay(s); };
    const auto anotherComputerPays = [](GameState& s) {
        const int buyer = s.Buyer;
        const int other = buyer == 4 ? 2 : buyer + 1;
        s.Scores[buyer] -= s.DealGains[buyer];
        s.Scores[other] += s.DealGains[buyer];
        std::swap(s.DealGains[buyer], s.DealGains[other]);
    };
    const auto paidThoughDeclined = [](GameState& s) {
        s.Scores[1] -= 3;
        s.Scores[s.Starter] += 3;
        s.DealGains[1] = -3;
        s.DealGains[s.Starter] = 3;
    };
    const struct {
        const char* what;
        int starter;
        Move::Kind kind;
        std::function<void(GameState&)> spoil;
        std::string fault;
    } cases[] = {
        {"seat 1 sells to the best bidder", 1, Move::Kind::Sell, none, ""},
        {"seat 1 buys from the holder", 3, Move::Kind::Buy, none, ""},
        {"seat 1 declines", 3, Move::Kind::Decline, none, ""},
        {"a purchase paid the wrong way", 3, Move::Kind::Buy, wrongWay, "after seat 3 sold the start to seat 1 for"},
        {"a sale paid the wrong way", 1, Move::Kind::Sell, wrongWay, "; the rules give"},
        {"a sale paid by another computer", 1, Move::Kind::Sell, anotherComputerPays, "; the rules give"},
        {"a declined start paid for", 3, Move::Kind::Decline, paidThoughDeclined, "with no sale of the start"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.starter);
        Act(c.kind);
        c.spoil(state);
        EXPECT_EQ(Step({c.kind}), c.fault.empty());
        if (!c.fault.empty() && checker.Found()) {
            EXPECT_NE(checker.Found()->what.find(c.fault), std::string::npos) << checker.Found()->what;
        }
    }
}

TEST_F(AuctionCheckTest, ThePriceIsPaidOnce)
{
    Start(3);
    SL1Click(state, board);
    ASSERT_TRUE(Step({Move::Kind::Buy}));
    const int price = state.StartPrice[1];
    state.Scores[1] -= price;  // and once more at the next tick
    state.Scores[3] += price;
    EXPECT_FALSE(Step());
    EXPECT_NE(checker.Found()->what.find("after seat 3 sold the start to seat 1"), std::string::npos)
        << checker.Found()->what;
}

TEST_F(AuctionCheckTest, WhoeverHoldsTheStartMovesFirst)
{
    const auto sell = [this] { PassOnclick(state, board, view); };
    const auto buy = [this] { SL1Click(state, board); };
    const struct {
        const char* what;
        int starter;
        Move::Kind kind;
        std::function<void()> act;
        std::string fault;  // {} when the step is fine
    } cases[] = {
        {"sold, the buyer after a pause", 1, Move::Kind::Sell, sell, ""},
        {"sold, yet seat 1 keeps the turn", 1, Move::Kind::Sell, [&] {
             sell();
             state.Turn = 1;
         }, "but it is seat "},
        {"bought, seat 1 moves", 3, Move::Kind::Buy, buy, ""},
        {"bought, yet the computer opens", 3, Move::Kind::Buy, [&] {
             buy();
             state.Turn = 3;
         },
         "Turn is 3, but it is seat 1's move"},
        {"let be, the holder after a pause", 3, Move::Kind::Decline, sell, ""},
        {"a computer's start not waiting for seat 1", 3, Move::Kind::Tick, [&] { state.Turn = 3; },
         "Turn is 3, but seat 3's start waits for seat 1's answer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.starter);
        c.act();
        EXPECT_EQ(Step({c.kind}), c.fault.empty());
        if (!c.fault.empty() && checker.Found()) {
            EXPECT_NE(checker.Found()->what.find(c.fault), std::string::npos) << checker.Found()->what;
        }
    }
}

TEST_F(AuctionCheckTest, AComputerOpensItsOwnStartWithItsChoiceOnItsSuitsPile)
{
    const struct {
        const char* what;
        int otherSlot;  // 0: the auction's choice, else so many slots further
        int otherPile;  // 0: the suit's pile, else so many piles further
        std::string fault;
    } cases[] = {
        {"its choice on its suit's pile", 0, 0, ""},
        {"its choice on the next pile", 0, 1, "on pile "},
        {"another card of its hand", 1, 0, "but its auction choice is slot "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(2);
        PassOnclick(state, board, view);
        ASSERT_TRUE(Step({Move::Kind::Decline}));
        GoTimerOn(state, board, view);  // the pause
        ASSERT_TRUE(Step());
        const int slot = (state.StartChoice[2].Slot - 1 + c.otherSlot) % 8 + 1;
        const int pile = (SuitOf(state.Hands[2][slot]) - 1 + c.otherPile) % 4 + 1;
        Lay(2, slot, pile);
        EXPECT_EQ(Step(), c.fault.empty());
        if (!c.fault.empty() && checker.Found()) {
            EXPECT_NE(checker.Found()->what.find(c.fault), std::string::npos) << checker.Found()->what;
        }
    }
}

TEST(RuleModelTest, CardsFitWhereTheRulesSay)
{
    const struct {
        const char* what;
        int card;
        int top;  // 0: an empty pile
        int firstCard;
        bool fits;
    } cases[] = {
        {"any first card", 19, 0, 0, true},
        {"the start rank opens a pile", 28, 0, 4, true},
        {"another rank does not", 27, 0, 4, false},
        {"the next rank follows", 5, 4, 4, true},
        {"after the Ász the 7", 1, 8, 6, true},
        {"not across suits", 9, 8, 8, false},
        {"not skipping a rank", 6, 4, 4, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rules::FitsPile(c.card, c.top, c.firstCard), c.fits) << c.what;
}

TEST(RuleModelTest, TheStartIsSoldOnceAtTheRulesPrice)
{
    using Sales = std::vector<std::optional<std::pair<int, int>>>;  // buyer and price of each action
    const struct {
        const char* what;
        int starter;
        PerPlayer<int> prices;
        std::string actions;  // P: seat 1 passes, B: seat 1 buys
        Sales sales;
        int holder;
    } cases[] = {
        {"seat 1 sells to the best bidder, the lower seat of a tie", 1, {9, 3, 5, 5}, "P", {{{3, 5}}}, 3},
        {"no bid, no sale", 1, {9, 0, 0, 0}, "P", {std::nullopt}, 1},
        {"seat 1 cannot buy its own start", 1, {9, 3, 5, 5}, "B", {std::nullopt}, 1},
        {"seat 1 buys at the highest computer price", 3, {6, 2, 4, 6}, "B", {{{1, 6}}}, 1},
        {"a price of 0 sells nothing", 2, {0, 0, 0, 0}, "B", {std::nullopt}, 2},
        {"a pass keeps a computer's start", 4, {5, 5, 1, 2}, "P", {std::nullopt}, 4},
        {"seat 1 may still buy after passing", 4, {5, 5, 1, 2}, "PB", {std::nullopt, {{1, 5}}}, 1},
        {"the start is sold once", 3, {4, 2, 4, 1}, "BB", {{{1, 4}}, std::nullopt}, 1},
    };
    for (const auto& c : cases) {
        rules::Auction auction(c.starter, c.prices);
        Sales sales;
        for (char action : c.actions) {
            const std::optional<rules::Sale> sale = action == 'P' ? auction.SeatOnePasses() : auction.SeatOneBuys();
            sales.push_back(sale ? std::optional(std::pair(sale->buyer, sale->price)) : std::nullopt);
            if (sale) {
                EXPECT_EQ(sale->seller, c.starter) << c.what;
            }
        }
        EXPECT_EQ(sales, c.sales) << c.what;
        EXPECT_EQ(auction.Holder(), c.holder) << c.what;
    }

    PerPlayer<int> scores{100, 100, 100, 100}, gains{};
    rules::Pay({3, 1, 6}, scores, gains);
    EXPECT_EQ(scores, (PerPlayer<int>{94, 100, 106, 100}));
    EXPECT_EQ(gains, (PerPlayer<int>{-6, 0, 6, 0}));
}

TEST(RuleModelTest, TheSettlementPaysForTheCardsLeft)
{
    const struct {
        const char* what;
        PerPlayer<int> before, left;
        bool doubled;
        PerPlayer<int> after, paid;
    } cases[] = {
        {"seat 3 out", {100, 100, 100, 100}, {2, 3, 0, 1}, false, {98, 97, 106, 99}, {-2, -3, 6, -1}},
        {"doubled", {100, 100, 100, 100}, {2, 3, 0, 1}, true, {96, 94, 112, 98}, {-4, -6, 12, -2}},
        {"a score of 20 stays", {22, 100, 100, 100}, {2, 0, 1, 1}, false, {20, 104, 99, 99}, {-2, 4, -1, -1}},
        {"19 tops all up", {21, 100, 100, 100}, {2, 0, 1, 1}, false, {119, 204, 199, 199}, {-2, 4, -1, -1}},
        {"59 does not", {61, 100, 100, 100}, {2, 0, 1, 1}, false, {59, 104, 99, 99}, {-2, 4, -1, -1}},
        {"a score at the 32-bit limit wraps round", {100, 2147483647, 100, 100}, {2, 0, 3, 1}, false,
         {198, -2147483543, 197, 199}, {-2, 6, -3, -1}},
    };
    for (const auto& c : cases) {
        const rules::Payout payout = rules::Settle(c.before, c.left, c.doubled);
        EXPECT_EQ(payout.scores, c.after) << c.what;
        EXPECT_EQ(payout.paid, c.paid) << c.what;
    }
}

// Whole deals played as kebda-sim plays them, seat 1 trying refused drops too, with a fault
// slipped into what the checker sees after one step: the checker must stop the deal at the
// step where the fault first strikes.
class FaultInjection : public ::testing::Test {
protected:
    // Changes the step's outcome; true when it changed something.
    using Fault = std::function<bool(Move&, GameState&, Board&)>;

    class FaultyTable : public MoveWatcher {
    public:
        explicit FaultyTable(const Fault& fault) : fault_(fault) {}

        bool DealStarted(const GameState& state, const Board& board) override
        {
            return checker.DealStarted(state, board);
        }

        bool AfterMove(const Move& move, const GameState& state, const Board& board) override
        {
            Move faultyMove = move;
            GameState faultyState = state;
            Board faultyBoard = board;
            if (!fault_(faultyMove, faultyState, faultyBoard))
                return checker.AfterMove(move, state, board);
            struck = true;
            caught = !checker.AfterMove(faultyMove, faultyState, faultyBoard);
            return false;
        }

        DealChecker checker;
        bool struck = false;
        bool caught = false;

    private:
        const Fault& fault_;
    };

    // Plays deals from the first seed on until the fault has struck once; returns the deal in
    // which the checker stopped it at the step where it struck, 0 when it did not.
    long long CaughtIn(int deals, const PerPlayer<int>& scores, const Fault& fault)
    {
        FaultyTable table(fault);
        DealPlayer player(scores);
        player.TryOtherSteps(true);
        for (int n = 1; n <= deals; ++n) {
            player.PlayDeal(n, static_cast<std::uint64_t>(n), &table);
            if (table.struck)
                return table.caught ? n : 0;
            if (table.checker.Found())
                return 0;  // caught before the fault: the checker is wrong
        }
        return 0;
    }
};

TEST_F(FaultInjection, EachFaultIsCaughtWhereItStrikes)
{
    // The settlement tick: the timer stops.
    const auto settling = [](const Board& board) { return !board.TimerEnabled; };

    const Fault neverDoubled = [&](Move&, GameState& state, Board& board) {
        if (!settling(board))
            return false;
        int allLeft = 0;
        for (int left : state.CardsLeft)
            allLeft += left;
        int winner = 1;
        while (state.CardsLeft[winner] != 0)
            ++winner;
        if (state.DealGains[winner] == 0 || allLeft == 0 || state.DealGains[winner] % (2 * allLeft) != 0)
            return false;
        // Paid once instead of twice: each seat gets back half of what it paid or won.
        for (int p = 1; p <= 4; ++p) {
            const int paid = p == winner ? 2 * allLeft : -2 * state.CardsLeft[p];
            state.Scores[p] -= paid / 2;
            state.DealGains[p] -= paid / 2;
        }
        state.SavedScores = state.Scores;
        return true;
    };
    const Fault topUpBelowSixty = [&](Move&, GameState& state, Board& board) {
        if (!settling(board))
            return false;
        const int low = *std::min_element(state.Scores.begin(), state.Scores.end());
        if (low < 20 || low >= 60)
            return false;
        for (int& score : state.Scores)
            score += 100;
        state.SavedScores = state.Scores;
        return true;
    };
    // A computer's tick that put a card down is undone and the turn handed on instead.
    GameState before;
    Board boardBefore;
    const Fault passesHoldingACard = [&](Move&, GameState& state, Board& board) {
        const int mover = before.Turn;
        const bool played = mover >= 2 && mover <= 4 && state.CardsLeft[mover] < before.CardsLeft[mover] &&
                            state.CardsLeft[mover] > 0 && before.StartCard != NoStartCard;
        if (played) {
            state = before;
            board = boardBefore;
            state.Turn = mover == 4 ? 1 : mover + 1;
        }
        before = state;
        boardBefore = board;
        return played;
    };
    // The start's price paid the wrong way; the scores' sum stays as it was.
    const Fault priceTheWrongWay = [](Move& move, GameState& state, Board&) {
        return (move.kind == Move::Kind::Buy || move.kind == Move::Kind::Sell) && PayTheWrongWay(state);
    };
    // A computer's opening card on the pile after its suit's, which takes any first card.
    const Fault openingOnAnotherPile = [](Move& move, GameState& state, Board& board) {
        int cardsDown = 0, pile = 0;
        for (int k = 1; k <= 4; ++k) {
            cardsDown += state.Piles[k].Count;
            pile = state.Piles[k].Count == 1 ? k : pile;
        }
        if (move.kind != Move::Kind::Tick || cardsDown != 1 || state.PlayedCards[1][1] != 0)
            return false;
        const int other = pile % 4 + 1;
        std::swap(state.Piles[pile], state.Piles[other]);
        std::swap(board.PileTag[pile], board.PileTag[other]);
        std::swap(board.PileCard[pile], board.PileCard[other]);
        return true;
    };
    // A pile that also takes the card two ranks above its top: a refused drop of one is taken.
    const Fault takesTwoRanksUp = [](Move& move, GameState& state, Board& board) {
        if (move.kind != Move::Kind::Place)
            return false;
        const int card = state.Hands[1][move.slot];
        for (int pile = 1; pile <= 4; ++pile) {
            const int top = board.PileCard[pile];
            if (!(move.refused >> pile & 1) || top == 0 || card != Inci(Inci(top)))
                continue;
            state.PlayedCards[1][9 - state.CardsLeft[1]] = card;
            PCDown(state, board, pile, card);
            state.Hands[1][move.slot] = 0;
            --state.CardsLeft[1];
            state.Turn = PauseTurnOffset + 2;
            move.pile = pile;
            move.refused &= ~(1u << pile);
            return true;
        }
        return false;
    };

    // The turn handed past the next seat after a computer's move.
    const Fault skipsASeat = [](Move& move, GameState& state, Board& board) {
        const int mover = state.DebugPlayer;  // the tick's Turn
        if (move.kind != Move::Kind::Tick || mover < 2 || mover > 4 || state.GameOver || state.Turn != mover % 4 + 1)
            return false;
        state.Turn = state.Turn % 4 + 1;
        board.Pass.Enabled = board.Pass.Enabled || state.Turn == 1;
        return true;
    };
    // Seat 1's PASS taken while a card of its hand fits: the table refused it.
    const Fault passTakenWhileACardFits = [](Move& move, GameState& state, Board& board) {
        if (move.kind != Move::Kind::Pass || state.Turn != 1)
            return false;
        state.Turn = PauseTurnOffset + 2;
        board.Pass.Enabled = true;
        ++state.Deal.Moves;
        return true;
    };
    // PASS after seat 1 bought the start sells it again, to the computer bidding most.
    const Fault soldAgainAfterBuying = [](Move& move, GameState& state, Board&) {
        if (move.kind != Move::Kind::Decline || state.Deal.Auction != AuctionOutcome::Bought || state.Turn != 1)
            return false;
        const int buyer = static_cast<int>(std::max_element(state.StartPrice.begin() + 1, state.StartPrice.end()) -
                                           state.StartPrice.begin()) + 1;
        const int price = state.StartPrice[buyer];
        if (price <= 0)
            return false;
        state.Scores[buyer] -= price;
        state.DealGains[buyer] = -price;
        state.Scores[1] += price;
        state.DealGains[1] = price;
        state.Turn = PauseTurnOffset + buyer;
        return true;
    };

    const PerPlayer<int> even{100, 100, 100, 100};
    const struct {
        const char* name;
        int deals;
        PerPlayer<int> scores;
        const Fault& fault;
    } faults[] = {
        {"never_doubled", 1000, even, neverDoubled},
        {"top_up_below_sixty", 1000, {45, 100, 100, 100}, topUpBelowSixty},
        {"passes_holding_a_card", 1000, even, passesHoldingACard},
        {"price_the_wrong_way", 1000, even, priceTheWrongWay},
        {"opening_on_another_pile", 1000, even, openingOnAnotherPile},
        {"takes_two_ranks_up", 1000, even, takesTwoRanksUp},
        {"skips_a_seat", 2000, even, skipsASeat},
        {"pass_taken_while_a_card_fits", 2000, even, passTakenWhileACardFits},
        {"sold_again_after_buying", 2000, even, soldAgainAfterBuying},
    };
    for (const auto& f : faults) {
        const long long deal = CaughtIn(f.deals, f.scores, f.fault);
        EXPECT_NE(deal, 0) << f.name << " was not caught where it struck within " << f.deals << " deals";
        RecordProperty(f.name, std::to_string(deal));
    }
}

} // namespace
} // namespace kebda::sim
