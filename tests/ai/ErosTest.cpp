/*
 * Checks that the Eros computer player keeps to the placing rules, ignores cards it cannot see,
 * repeats its move for the same seed and sums up its options in the memo; a last test checks what
 * WhatTheSeatKnows infers from a pass. RuleCheckedEros wraps an Eros and checks each price and
 * each card choice as the game calls it. MidDeal plays a seeded deal forward to give a position,
 * and OthersHoldOtherCards deals that table's hidden cards differently. Each test copies Piles
 * into TrialPiles before calling ChooseCard directly.
 */
#include "ai/Eros.h"

#include "CardsByName.h"
#include "ai/SeatKnowledge.h"
#include "game/Auction.h"
#include "game/Cards.h"
#include "game/HeadlessView.h"
#include "game/NewDeal.h"
#include "game/Piles.h"
#include "game/TurnEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace kebda {
namespace {

// Passed as the first two Eros constructor arguments so that whole deals stay quick.
constexpr int FewSamples = 12;

// A pile that has started (First nonzero) takes only its recorded next card. An empty pile takes
// any card of the start card's rank, so with M10 as the start card an empty pile takes P10.
bool PileTakes(const GameState& state, int pile, int card)
{
    const PileRecord& record = state.Piles[pile];
    if (record.First != 0)
        return record.Next == card;
    return RankOf(card) == RankOf(state.StartCard);
}

// Zero slots are empty and are skipped. Any card that fits any of the four piles makes the result
// true.
bool AnyPileTakes(const GameState& state, const HandRow& hand)
{
    for (int card : hand)
        for (int pile = 1; pile <= 4; ++pile)
            if (card != 0 && PileTakes(state, pile, card))
                return true;
    return false;
}

// Passes every card choice on, after checking it against the placing rules.
class RuleCheckedEros : public ComputerPlayer {
public:
    Eros eros{FewSamples, FewSamples, 5};
    // Counts every choice so the test can show that the checks really ran.
    int choices = 0;

    std::string Name() const override { return eros.Name(); }
    // The chosen opening slot must lie in 1..8 and hold a card. ASSERT_TRUE returns from this
    // function on failure, so the slot is never used to index the hand when it is out of range.
    void PriceStart(GameState& state, LineSink& memo, int seat) override
    {
        eros.PriceStart(state, memo, seat);
        EXPECT_GE(state.StartPrice[seat], 0);
        const int slot = state.StartChoice[seat].Slot;
        ASSERT_TRUE(slot >= 1 && slot <= 8);
        EXPECT_NE(state.Hands[seat][slot], 0);
    }
    CardChoice ChooseCard(GameState& state, LineSink& memo, const HandRow& hand) override
    {
        // Slot 0 is a pass. It is allowed only when no card in the hand fits, and it must then
        // name pile 0.
        const CardChoice choice = eros.ChooseCard(state, memo, hand);
        ++choices;
        if (choice.Slot == 0) {
            EXPECT_FALSE(AnyPileTakes(state, hand)) << "passed with a card that fits";
            EXPECT_EQ(choice.Pile, 0);
        } else {
            EXPECT_TRUE(choice.Pile >= 1 && choice.Pile <= 4);
            EXPECT_TRUE(PileTakes(state, choice.Pile, hand[choice.Slot]))
                << CardNames[hand[choice.Slot]] << " on pile " << choice.Pile;
        }
        return choice;
    }
};

// Whole deals with the stronger player in every seat, seat 1 dropping what it advises.
TEST(ErosTest, ChoosesOnlyLegalCardsThroughManyDeals)
{
    // One object sits in every seat, so its counter adds up choices from all four seats.
    RuleCheckedEros player;
    GameState state;
    Board board;
    HeadlessView view;
    state.Players.fill(&player);
    state.SavedScores = {100, 100, 100, 100};
    for (std::uint64_t seed = 1; seed <= 150; ++seed) {
        CardRandom random(seed);
        NewGame(state, board, view, random);
        // The 400-step cap keeps a stuck deal from looping forever. The assertion below then
        // reports the seed.
        for (int step = 0; step < 400 && board.TimerEnabled; ++step) {
            if (state.Turn == 0) {
                PassOnclick(state, board, view);
            } else if (state.Turn == 1 && !state.GameOver) {
                // With no start card yet, seat 1 puts down the opening card that its PriceStart
                // chose.
                if (state.StartCard == NoStartCard) {
                    ASSERT_TRUE(PutDown(state, board, view, 1, state.StartChoice[1].Slot));
                    continue;
                }
                PassOnclick(state, board, view);  // refused while a card fits
                // Still seat 1's turn means the pass was refused, so the advised card is put down
                // through the rules.
                if (state.Turn == 1) {
                    const CardChoice advice = player.eros.ChooseCard(state, view.Memo(), state.Hands[1]);
                    ASSERT_TRUE(PutDown(state, board, view, advice.Pile, advice.Slot));
                }
            } else {
                GoTimerOn(state, board, view);
            }
        }
        ASSERT_FALSE(board.TimerEnabled) << "deal " << seed << " did not end";
    }
    // 150 deals must yield well over 1000 checked choices.
    EXPECT_GT(player.choices, 1000);
}

// A deal in play: seeded cards, then moves by the classic rules until `moves` cards are down.
struct Position {
    GameState state;
    int seat = 0;
};

// When the quick player passes before a start card exists, seat 1 puts down its StartChoice slot
// on pile 1 instead. Cards down are recounted after every step as eight minus each seat's
// CardsLeft.
Position MidDeal(std::uint64_t seed, int moves)
{
    Eros quick(FewSamples, FewSamples, 1);
    Position at;
    GameState& state = at.state;
    Board board;
    HeadlessView view;
    state.Players.fill(&quick);
    CardRandom random(seed);
    NewGame(state, board, view, random);
    if (state.Turn == 0)
        PassOnclick(state, board, view);
    int down = 0;
    while (down < moves && !state.GameOver) {
        if (state.Turn == 1) {
            HandRow hand = state.Hands[1];
            const CardChoice choice = quick.ChooseCard(state, view.Memo(), hand);
            if (choice.Slot == 0 && state.StartCard != NoStartCard)
                PassOnclick(state, board, view);
            else
                PutDown(state, board, view, choice.Slot == 0 ? 1 : choice.Pile,
                        choice.Slot == 0 ? state.StartChoice[1].Slot : choice.Slot);
        } else {
            GoTimerOn(state, board, view);
        }
        down = 0;
        for (int p = 1; p <= 4; ++p)
            down += 8 - state.CardsLeft[p];
    }
    // Turn values above 4 are stepped past with the timer, so the returned seat is a playing seat
    // unless the game ended.
    while (state.Turn > 4 && !state.GameOver)
        GoTimerOn(state, board, view);  // the pause before the next computer
    at.seat = state.Turn;
    return at;
}

// The same table with the hidden cards of two other seats dealt differently.
GameState OthersHoldOtherCards(GameState state, int seat)
{
    // Gathers every filled slot of each seat other than `seat`, in seat then slot order.
    std::vector<std::pair<int, int>> hidden;  // seat, slot
    for (int p = 1; p <= 4; ++p)
        if (p != seat)
            for (int slot = 1; slot <= 8; ++slot)
                if (state.Hands[p][slot] != 0)
                    hidden.push_back({p, slot});
    std::vector<int> cards;
    for (const auto& [p, slot] : hidden)
        cards.push_back(state.Hands[p][slot]);
    // Rotating by half moves each card to the slot half the list away. With 20 hidden cards,
    // hidden[0] gets the card from hidden[10]. Every slot keeps a card, so each seat's card count
    // stays the same.
    std::rotate(cards.begin(), cards.begin() + static_cast<long>(cards.size() / 2), cards.end());
    for (std::size_t i = 0; i < hidden.size(); ++i) {
        const auto& [p, slot] = hidden[i];
        state.Hands[p][slot] = cards[i];
        // DealtHands is rewritten too, so the deal record matches the new hands.
        state.DealtHands[p][slot] = cards[i];
    }
    return state;
}

TEST(ErosTest, HiddenCardsDoNotChangeItsMove)
{
    int compared = 0;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        const Position at = MidDeal(seed, 3 + static_cast<int>(seed % 9));
        if (at.state.GameOver || at.seat < 1 || at.seat > 4)
            continue;
        GameState seen = at.state;
        GameState other = OthersHoldOtherCards(at.state, at.seat);
        // Guards against a rotation that changed nothing, which would make the comparison below
        // empty.
        ASSERT_NE(seen.Hands, other.Hands);
        seen.TrialPiles = seen.Piles;
        other.TrialPiles = other.Piles;
        // The same object answers both calls. TheSameSeedGivesTheSameMove shows that a call leaves
        // nothing that changes the next one.
        Eros eros(64, 64, 9);
        HeadlessView view;
        SCOPED_TRACE(seed);
        EXPECT_EQ(eros.ChooseCard(seen, view.Memo(), seen.Hands[at.seat]),
                  eros.ChooseCard(other, view.Memo(), other.Hands[at.seat]));
        ++compared;
    }
    // More than 30 of the 40 seeds must give a live position with a playing seat to compare.
    EXPECT_GT(compared, 30);

    // Before the first card: the price and the opening card see only the seat's own hand.
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        GameState seen;
        CardRandom random(seed);
        ShuffleAndDeal(seen, random);
        // The starter takes each value 1..4 as the seed goes round.
        seen.Starter = static_cast<int>(seed % 4) + 1;
        GameState other = OthersHoldOtherCards(seen, 2);
        Eros eros(64, 64, 9);
        HeadlessView view;
        eros.PriceStart(seen, view.Memo(), 2);
        eros.PriceStart(other, view.Memo(), 2);
        EXPECT_EQ(seen.StartPrice[2], other.StartPrice[2]);
        EXPECT_EQ(seen.StartChoice[2].Slot, other.StartChoice[2].Slot);
    }
}

TEST(ErosTest, TheSameSeedGivesTheSameMove)
{
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Position at = MidDeal(seed, 4);
        if (at.state.GameOver)
            continue;
        at.state.TrialPiles = at.state.Piles;
        HeadlessView view;
        Eros first(48, 48, 77), again(48, 48, 77);
        const HandRow hand = at.state.Hands[at.seat];
        EXPECT_EQ(first.ChooseCard(at.state, view.Memo(), hand), again.ChooseCard(at.state, view.Memo(), hand));
        // A repeated call on the same object must also agree, so one call leaves no state that
        // changes the next.
        EXPECT_EQ(first.ChooseCard(at.state, view.Memo(), hand), first.ChooseCard(at.state, view.Memo(), hand));
    }
}

TEST(ErosTest, ItsMemoSummarisesTheOptions)
{
    Position at = MidDeal(3, 5);
    ASSERT_FALSE(at.state.GameOver);
    at.state.TrialPiles = at.state.Piles;
    KeptLines memo;
    Eros eros(16, 16, 1);
    const CardChoice choice = eros.ChooseCard(at.state, memo, at.state.Hands[at.seat]);
    ASSERT_FALSE(memo.lines.empty());
    // The header and the chosen-card line are checked only when the memo has more than one line.
    // The header carries the seat and the 16 given to the constructor.
    if (memo.lines.size() > 1) {
        EXPECT_EQ(memo.lines.front(), "Erős, " + std::to_string(at.seat) + ". játékos: 16 leosztás kijátszva");
        EXPECT_EQ(memo.lines.back(), "Választott lap: " + CardNames[at.state.Hands[at.seat][choice.Slot]]);
    }
}

// Seat 1 opens with M10; seat 2 has nothing to put down; seat 3 opens a pile with P10.
TEST(SeatKnowledgeTest, APassShowsWhatTheSeatCouldNotHold)
{
    GameState state;
    state.StartCard = Code("M10");
    // PlayedCards is indexed by seat and then by play order.
    state.PlayedCards[1][1] = Code("M10");
    state.PlayedCards[3][1] = Code("P10");
    state.CardsLeft = {7, 8, 7, 8};
    const HandRow own = HandOf({"M7", "M8", "P7", "P8", "T7", "T8", "Z7", "Z8"});

    // Seat 4 draws its inferences from the played cards, CardsLeft and its own hand.
    const SeatKnowledge known = WhatTheSeatKnows(state, 4, own);

    // Builds a bit set with one bit per card code.
    const auto bits = [](std::initializer_list<const char*> names) {
        std::uint64_t set = 0;
        for (const char* name : names)
            set |= std::uint64_t{1} << Code(name);
        return set;
    };
    // Seat 2 passed while Malso could follow M10 and any 10 could open an empty pile, so it holds
    // none of them. P10 counts because seat 3 had not yet opened with it.
    EXPECT_EQ(known.CannotHold[2], bits({"Malso", "P10", "T10", "Z10"}));
    // Seats 1 and 3 put cards down, so nothing is ruled out for them.
    EXPECT_EQ(known.CannotHold[1], 0u);
    EXPECT_EQ(known.CannotHold[3], 0u);
    // 32 cards, less the two played and seat 4's own eight, leaves 22 unseen.
    EXPECT_EQ(__builtin_popcountll(known.Unseen), 32 - 2 - 8);
    EXPECT_EQ(known.Unseen & bits({"M10", "P10", "M7"}), 0u);
}

} // namespace
} // namespace kebda
