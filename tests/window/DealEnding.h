#pragma once

#include "app/Form1.h"

#include <gtest/gtest.h>

// Ends the deal on the table at the next tick: seat 2 goes out, the others hold 3, 2 and 5.
inline void SettleWithSeatTwoOut(TForm1& f)
{
    f.S.CardsLeft = {3, 0, 2, 5};
    f.S.PlayedCards[2][8] = 5;
    f.GoTimerOn();
    ASSERT_FALSE(f.GoTimer.Enabled());
}
