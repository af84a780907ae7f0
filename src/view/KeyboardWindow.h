#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

class QString;
class QWidget;

namespace toolkit {
class PushButton;
class Surface;
}

namespace view {

class FlightWindow;
class HintWindow;

// What keyboard play needs of the game window: the game's state and model, the rules' view
// of the window (a card is put down through it), the table surface its frame lies on, the
// buttons its keys press, the memo that keeps its typed text, and the flight and the hint it
// uses as the mouse's moves do.
class KeyboardWindow {
public:
    virtual ~KeyboardWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual kebda::Board& Model() = 0;
    virtual kebda::TableView& Rules() = 0;
    virtual toolkit::Surface& Table() = 0;
    virtual FlightWindow& Flight() = 0;
    virtual HintWindow& Hints() = 0;

    // The human's offer button, which buys the start, and the pass button, which may sell it.
    virtual toolkit::PushButton* OfferButton(int player) const = 0;
    virtual toolkit::PushButton& PassControl() const = 0;
    virtual QWidget& MemoControl() const = 0;
    // Puts the model on the controls and paints what changed.
    virtual void Refresh() = 0;
    // Says at once, to a screen reader, what the keys could not do.
    virtual void Tell(const QString& sentence) = 0;
    // Has the selected card said at the next refresh, though the selection may stay.
    virtual void NameSelection() = 0;
};

} // namespace view
