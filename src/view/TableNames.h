#pragma once

#include <QString>

namespace view {

class AccessibleWindow;

// The table's things as a screen reader says them, in the language shown.

// "Piros király", "Makk hetes"; "Piros", "király".
QString CardName(int card);
QString SuitName(int card);
QString RankName(int card);
// "Makk sor: Makk tízes, következik Makk alsó"; an empty pile tells which rank opens it.
QString PileText(const AccessibleWindow& form, int pile);
// "Te: 104 pont (+4)", "Jobb oldali játékos: 96 pont (-4)".
QString ScoreText(const AccessibleWindow& form, int seat);
// Seats as a sentence starts with them ("Jobb oldali játékos"), and inside one ("a jobb
// oldali játékos").
QString SeatName(int seat);
QString SeatInSentence(int seat);
QString Capitalised(QString text);
// "+4", "-4", "0".
QString Signed(int value);

} // namespace view
