#pragma once

#include "game/GameState.h"
#include "game/TableView.h"

#include <string>
#include <vector>

namespace kebda {

struct Flight {
    int FromTop, FromLeft, ToTop, ToLeft, Card;
    HandRow Hand;
    bool operator==(const Flight&) const = default;
};

// Keeps the memo and notes what the rules asked the screen to do; each repaint keeps the
// dealt hands as they stood, which is what the open view would draw.
class RecordingView : public TableView {
public:
    explicit RecordingView(const GameState& state) : state_(state) {}

    KeptLines MemoLines;
    std::vector<HandRows> Repaints;
    std::vector<Flight> Flights;

    LineSink& Memo() override { return MemoLines; }
    void Refresh() override {}
    void RepaintTable() override { Repaints.push_back(state_.DealtHands); }
    void FlyCard(int fromTop, int fromLeft, int toTop, int toLeft, int card, const HandRow& hand) override
    {
        Flights.push_back({fromTop, fromLeft, toTop, toLeft, card, hand});
    }
    void LoadPicture() override {}
    void SavePoint() override {}

private:
    const GameState& state_;
};

} // namespace kebda
