#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <QImage>

namespace toolkit {
class PushButton;
class Surface;
}

namespace view {

// What the help and the hint need of the game window: the game's state and model, the rules'
// view of the window (the advice asks it), the table surface and its capture for a drag to
// come, and the pass button the hand points at.
class HintWindow {
public:
    virtual ~HintWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual kebda::Board& Model() = 0;
    virtual kebda::TableView& Rules() = 0;
    virtual toolkit::Surface& Table() = 0;
    // The table as a drag started now restores it (the window's BackBitmap).
    virtual QImage& Snapshot() = 0;
    virtual toolkit::PushButton& PassControl() const = 0;
    // Puts the model on the controls and paints what changed.
    virtual void Refresh() = 0;
};

} // namespace view
