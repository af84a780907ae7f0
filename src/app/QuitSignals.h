#pragma once

#include <functional>

class QObject;

// SIGTERM, SIGHUP and SIGINT (a logout, a closed terminal, Ctrl+C) close the game as the
// window's close button does, from the event loop, a dialog's own loop included: the deal in
// progress stays kept, the score file's lock is released and the history is closed whole. The
// handler only writes a byte to a pipe; `quit` runs when an event loop reads it. A second
// signal before that ends the program at once.
void QuitOnSignals(QObject& owner, std::function<void()> quit);
