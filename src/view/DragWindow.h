#pragma once

#include "game/Board.h"
#include "game/GameState.h"
#include "game/TableView.h"

#include <QImage>

namespace toolkit {
class ImageControl;
class Surface;
}

namespace view {

// What the card drag needs of the game window, and no more: the game's state and model, the
// rules' view of the window, the table surface (canvas, pointer, showing), the hand and pile
// images, and the captured table the drag restores from.
class DragWindow {
public:
    virtual ~DragWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual kebda::Board& Model() = 0;
    virtual kebda::TableView& Rules() = 0;
    virtual toolkit::Surface& Table() = 0;
    // The table as it looks without the dragged card (the window's BackBitmap).
    virtual QImage& Snapshot() = 0;
    // A card's face, copied into the window's work bitmap as the table's other pictures are.
    virtual const QImage& CardFace(int code) = 0;

    virtual toolkit::ImageControl* HandImage(int slot) const = 0;
    virtual toolkit::ImageControl* PileImage(int pile) const = 0;
    // Puts the model on the controls and paints what changed.
    virtual void Refresh() = 0;
    // Puts the model on the controls without painting.
    virtual void SyncControls() = 0;
};

} // namespace view
