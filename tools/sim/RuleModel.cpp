/*
 * Implements the rule model: card arithmetic, where a card fits, the single-sale auction, the turn
 * order and the settlement. Scores pass through Wrapped, so sums behave as 32-bit integers.
 */
#include "RuleModel.h"

#include <cstdint>

namespace kebda::sim::rules {

namespace {

constexpr int RanksPerSuit = 8;
constexpr int LowScore = 20;
constexpr int TopUp = 100;

// Scores are 32-bit integers: a sum beyond them wraps round.
int Wrapped(long long sum) { return static_cast<int>(static_cast<std::uint32_t>(sum)); }

} // namespace

// Cards count from 1: card 9 is suit 1, rank 0.
int Suit(int card) { return (card - 1) / RanksPerSuit; }

int Rank(int card) { return (card - 1) % RanksPerSuit; }

// Card 12 (suit 1, rank 3) is followed by 13. Card 8, the top rank of suit 0, wraps round to card
// 1.
int Follower(int card) { return Suit(card) * RanksPerSuit + (Rank(card) + 1) % RanksPerSuit + 1; }

bool FitsPile(int card, int top, int firstCard)
{
    if (top != 0)
        return card == Follower(top);
    return firstCard == 0 || Rank(card) == Rank(firstCard);
}

int Top(const std::vector<int>& pile) { return pile.empty() ? 0 : pile.back(); }

bool FitsAnyPile(int card, const Table& table)
{
    for (const std::vector<int>& pile : table.piles)
        if (FitsPile(card, Top(pile), table.firstCard))
            return true;
    return false;
}

int OpeningPile(int card) { return Suit(card) + 1; }

Auction::Auction(int starter, const PerPlayer<int>& prices) : starter_(starter), holder_(starter), prices_(prices) {}

int Auction::BestBidder() const
{
    int best = 0;
    // The strict comparison keeps the lower seat on a tie; the result is 0 when no price is above
    // 0.
    for (int p = 2; p <= 4; ++p)
        if (prices_[p] > 0 && (best == 0 || prices_[p] > prices_[best]))
            best = p;
    return best;
}

int Auction::AskingPrice() const
{
    int highest = 0;
    for (int p = 2; p <= 4; ++p)
        highest = prices_[p] > highest ? prices_[p] : highest;
    return highest;
}

std::optional<Sale> Auction::SeatOnePasses()
{
    // A computer starter keeps the start on seat 1's pass, so there is no sale. With no bidder,
    // buyer 0 is refused too.
    return starter_ == 1 ? SeatOneSellsTo(BestBidder()) : std::nullopt;
}

std::optional<Sale> Auction::SeatOneSellsTo(int buyer)
{
    if (starter_ != 1 || buyer < 2 || buyer > 4 || prices_[buyer] <= 0)
        return std::nullopt;
    return Sell(1, buyer, prices_[buyer]);
}

std::optional<Sale> Auction::SeatOneBuys()
{
    const int price = AskingPrice();
    return starter_ == 1 || price <= 0 ? std::nullopt : Sell(starter_, 1, price);
}

std::optional<Sale> Auction::Sell(int seller, int buyer, int price)
{
    // At most one sale per auction, and none after the first card.
    if (sold_ || over_)
        return std::nullopt;
    sold_ = true;
    holder_ = buyer;
    return Sale{seller, buyer, price};
}

int NextSeat(int seat) { return seat % 4 + 1; }

void TurnOrder::Answered(int holder)
{
    toMove_ = holder;
    waitsForSeatOne_ = false;
}

bool TurnOrder::Moved(int seat)
{
    const bool inTurn = seat == toMove_;
    toMove_ = NextSeat(seat);
    return inTurn;
}

void Pay(const Sale& sale, PerPlayer<int>& scores, PerPlayer<int>& gains)
{
    scores[sale.buyer] = Wrapped(static_cast<long long>(scores[sale.buyer]) - sale.price);
    scores[sale.seller] = Wrapped(static_cast<long long>(scores[sale.seller]) + sale.price);
    // The gains are set, not added to.
    gains[sale.buyer] = -sale.price;
    gains[sale.seller] = sale.price;
}

Payout Settle(const PerPlayer<int>& scoresBefore, const PerPlayer<int>& cardsLeft, bool lastCardOpenedAPile)
{
    // With seats 1 to 4 holding 0, 3, 2 and 5 cards at rate 1, seat 1 gets 10 and the others pay
    // 3, 2 and 5. At rate 2 each figure doubles.
    const int rate = lastCardOpenedAPile ? 2 : 1;
    int allLeft = 0;
    for (int left : cardsLeft)
        allLeft += left;
    Payout payout;
    bool low = false;
    for (int p = 1; p <= 4; ++p) {
        payout.paid[p] = cardsLeft[p] == 0 ? rate * allLeft : -rate * cardsLeft[p];
        payout.scores[p] = Wrapped(static_cast<long long>(scoresBefore[p]) + payout.paid[p]);
        low = low || payout.scores[p] < LowScore;
    }
    // The top-up comes after all four scores are computed, so a single low score raises every
    // entry by 100.
    if (low)
        for (int& score : payout.scores)
            score = Wrapped(static_cast<long long>(score) + TopUp);
    return payout;
}

} // namespace kebda::sim::rules
