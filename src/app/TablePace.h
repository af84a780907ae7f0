#pragma once

#include <QString>

// How fast the table moves: the pause after each computer move and the pace of a card's
// flight. Only waiting and animation change; a deal plays out the same at every pace.
// Remembered in the preferences ("table/pace").
enum class TablePace {
    Eredeti,  // as the game always was: 1.5 s a move, a flight of about a second at most
    Gyors,    // a third of the wait, the flight still seen moving
    Villam    // hardly any wait, the card lands at once
};

TablePace SavedTablePace();
void SaveTablePace(TablePace pace);

// The turn timer's period, in milliseconds.
int MoveWaitMilliseconds(TablePace pace);
// The pause after each frame of a card's flight, in microseconds.
unsigned long FlightFramePauseMicroseconds(TablePace pace);
