#pragma once

#include "game/GameState.h"

#include <QString>

namespace view {

class AccessibleWindow;

// The table's things as a screen reader says them, in the language shown.

// "Piros király", "Makk hetes"; "Piros", "király".
QString CardName(int card);
QString SuitName(int card);
QString RankName(int card);
// A rank inside a sentence, and many of it: "nine", "nines" in English.
QString RankInSentence(int card);
QString RankPlural(int card);
// "Makk sor: Makk tízes, következik Makk alsó"; an empty pile tells which rank opens it.
QString PileText(const AccessibleWindow& form, int pile);
// "Te: 104 pont (+4)", "Jobb oldali játékos: 96 pont (-4)".
QString ScoreText(const AccessibleWindow& form, int seat);
// "1 lap", "5 lap": in English "1 card", "5 cards".
QString CardCount(int count);
// A computer's hand as the table shows it: "Jobb oldali játékos: 5 lap".
QString HandSizeText(const kebda::GameState& state, int seat);
// Seats as a sentence starts with them ("Jobb oldali játékos"), and inside one ("a jobb
// oldali játékos").
QString SeatName(int seat);
QString SeatInSentence(int seat);
// A seat in one word, for what is said often: "Jobb", "Szemben", "Bal" ("Te" for seat 1).
QString SeatWord(int seat);
QString Capitalised(QString text);
// "+4", "−4", "0": a true minus sign, which a speech synthesizer reads where it does not
// always read a hyphen.
QString Signed(int value);

} // namespace view
