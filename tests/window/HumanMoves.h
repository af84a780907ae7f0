#pragma once

#include "ai/Dobas.h"
#include "app/Form1.h"
#include "game/Auction.h"
#include "game/Piles.h"

#include <gtest/gtest.h>

// The human's side of the table, played by direct calls: decline or keep the start, open with
// the card the evaluation chose, then play what the computer logic would, or pass.
inline void HumanMoves(TForm1& f)
{
    kebda::GameState& s = f.S;
    if (s.Turn == 0) {
        kebda::PassOnclick(s, f.B, f);
        return;
    }
    if (s.Turn != 1)
        return;
    int slot = 0;
    if (s.StartCard == kebda::NoStartCard) {
        kebda::PassOnclick(s, f.B, f);  // no sale: the human keeps the start and opens
        if (s.Turn != 1)
            return;
        slot = s.StartChoice[1].Slot;
    } else {
        kebda::HandRow copy = s.Hands[1];
        int scratch = s.CardsLeft[1];
        s.DebugPlayer = 1;
        kebda::Dobas(s, f.B, f, copy, scratch);
        slot = s.LastMove;
    }
    if (slot == 0) {
        kebda::PassOnclick(s, f.B, f);
        return;
    }
    for (int pile = 1; pile <= 4; ++pile) {
        if (kebda::PutDown(s, f.B, f, pile, slot))
            return;
    }
    ADD_FAILURE() << "no pile took the human's playable card";
}

