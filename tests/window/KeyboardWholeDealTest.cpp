/*
 * Plays the same seeded deals twice, once by mouse and once by keys, and requires them to settle
 * the same. Play opens a fresh window and gives it a fixed sequence of deal seeds. On every tick
 * where seat 0 or seat 1 is to move, Play asks the seat-1 policy for a move on a copy of the
 * position and hands that Move to an act callback that carries it out. The move descriptions and
 * the final scores, gains, played cards and piles form an Outcome that is compared whole.
 */
#include "KeyboardKeys.h"
#include "TablePosition.h"

#include "SeatOnePolicy.h"
#include "game/HeadlessView.h"

#include <algorithm>

#include <string>
#include <vector>

using namespace table_position;
using namespace keyboard_keys;
using kebda::sim::Move;

namespace {

// The seat-1 policy's choice in the window's present position, made on a copy.
Move Decide(const TForm1& f)
{
    // Only the returned Move is used; copies of S and B keep the policy's trial play away from the
    // window.
    kebda::GameState state = f.S;
    kebda::Board board = f.B;
    kebda::HeadlessView unseen(true);  // what the policy decides looks at nothing on screen
    return kebda::sim::PlaySeatOne(state, board, unseen);
}

struct Outcome {
    std::vector<std::string> moves;
    kebda::PerPlayer<int> savedScores;
    kebda::PerPlayer<int> dealGains;
    kebda::HandRows played;
    kebda::PileRecords piles;
    bool operator==(const Outcome&) const = default;
};

} // namespace

class KeyboardWholeDeal : public WindowFixture {
protected:
    // Plays `deals` deals from the run's first, seat 1 following the policy through `act`.
    template <typename Act>
    Outcome Play(int deals, Act act)
    {
        // Each run starts from the starting scores, not from the last run's score file.
        std::filesystem::remove(ScoreFile());
        TForm1& f = Open();
        // Seeds count up from the same start in both runs, so deal n gets the same seed each time,
        // and with it the same cards.
        std::uint64_t seed = 20261213;
        f.DealSeed = [&seed] { return seed++; };
        Outcome outcome;
        for (int deal = 1; deal <= deals; ++deal) {
            act(f, Move{Move::Kind::Tick});  // a new deal
            int ticks = 0;
            // The 400-tick cap ends a deal that never settles; afterwards both GameOver and a
            // stopped timer are expected.
            while (f.GoTimer.Enabled() && ticks++ < 400) {
                // Seat 0 is handled beside seat 1 because auction turns use Turn 0, as the auction
                // test's setup with seat 2 holding the start shows.
                if (f.S.Turn == 0 || f.S.Turn == 1) {
                    const Move move = Decide(f);
                    outcome.moves.push_back(kebda::sim::Describe(move));
                    act(f, move);
                    if (move.kind == Move::Kind::Place) {
                        // A placed card must land on the pile the policy named, checked through
                        // TargetPile.
                        EXPECT_EQ(f.S.TargetPile, move.pile) << outcome.moves.back();
                    }
                }
                // Each loop pass advances the game by calling Refresh and GoTimerOn directly
                // rather than waiting for the timer.
                f.Refresh();
                f.GoTimerOn();
            }
            EXPECT_TRUE(f.S.GameOver) << "deal " << deal;
            EXPECT_FALSE(f.GoTimer.Enabled());
        }
        outcome.savedScores = f.S.SavedScores;
        outcome.dealGains = f.S.DealGains;
        outcome.played = f.S.PlayedCards;
        outcome.piles = f.S.Piles;
        // The form is destroyed so the next Play opens its own; that run removes the score file
        // before opening.
        form.reset();
        return outcome;
    }
};

TEST_F(KeyboardWholeDeal, DealsPlayedByKeysSettleAsTheSameDealsPlayedWithTheMouse)
{
    const int Deals = 8;
    // By mouse, Decline, Sell and Pass all click PASS; the key run splits them into E for selling
    // and P for the others.
    const Outcome byMouse = Play(Deals, [](TForm1& f, const Move& move) {
        switch (move.kind) {
        case Move::Kind::Tick: QTest::mouseClick(f.Start, Qt::LeftButton); break;
        case Move::Kind::Buy: QTest::mouseClick(f.SL1, Qt::LeftButton); break;
        case Move::Kind::Decline:
        case Move::Kind::Sell:
        case Move::Kind::Pass: QTest::mouseClick(f.PASS, Qt::LeftButton); break;
        case Move::Kind::Place: DragAndRelease(f, OnHandCard(move.slot), {600, 300}); break;
        }
    });
    const Outcome byKeys = Play(Deals, [](TForm1& f, const Move& move) {
        switch (move.kind) {
        case Move::Kind::Tick: Press(f, "F2"); break;
        case Move::Kind::Buy: Press(f, "V"); break;
        case Move::Kind::Sell: Press(f, "E"); break;
        case Move::Kind::Decline:
        case Move::Kind::Pass: Press(f, "P"); break;
        case Move::Kind::Place: Press(f, std::to_string(move.slot) + " Enter"); break;
        }
    });
    EXPECT_TRUE(byKeys == byMouse);
    // Comparing the move lists on their own prints the differing moves on failure, which the
    // Outcome equality does not.
    EXPECT_EQ(byKeys.moves, byMouse.moves);
    // The deals asked for more than card play: the auction went every way it can.
    for (const char* kind : {"buys", "declines", "sells", "drops", "passes"}) {
        // Each kind word must appear in some move description, so the eight deals covered every
        // auction path, not only card play.
        const bool seen = std::any_of(byKeys.moves.begin(), byKeys.moves.end(),
                                      [&](const std::string& m) { return m.find(kind) != std::string::npos; });
        EXPECT_TRUE(seen) << kind;
    }
}
