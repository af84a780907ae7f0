#pragma once

#include "game/GameState.h"
#include "game/LineSink.h"

namespace kebda {

// What the rules ask of whoever shows the table, at the moment they ask it. The window
// mirrors the Board onto its controls inside every call; a headless player does nothing
// but keep the memo.
class TableView {
public:
    virtual ~TableView() = default;

    // The computer players' reasoning.
    virtual LineSink& Memo() = 0;
    // Show the Board's current state on screen now (e.g. a placed card, a card back in its slot).
    virtual void Refresh() = 0;
    // Repaint the whole table now from the game state.
    virtual void RepaintTable() = 0;
    // A computer's card flies from its fan slot to a pile; returns when it has arrived.
    virtual void FlyCard(int fromTop, int fromLeft, int toTop, int toLeft, int card, const HandRow& hand) = 0;
    // Load the four player pictures named in PicturePaths into their frames and show them.
    virtual void LoadPicture() = 0;
    // Rewrite the score file from SavedScores and PicturePaths.
    virtual void SavePoint() = 0;
    // A deal has ended, settled or abandoned; after SavePoint when it was settled.
    virtual void DealEnded(const DealFacts& /*deal*/) {}
    // The human's card of `slot` was dropped on `pile`, taken or not (both change the deal).
    virtual void CardDropped(int /*pile*/, int /*slot*/) {}
};

} // namespace kebda
