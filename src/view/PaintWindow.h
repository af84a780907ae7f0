#pragma once

#include "game/Board.h"
#include "game/GameState.h"

namespace toolkit {
class ImageControl;
class LabelControl;
class Surface;
}

namespace view {

class CardPictures;

// What painting the table needs of the game window: the game's state and model, the card
// pictures, where the score labels and picture frames stand (their bevels are painted), and
// the table surface to repaint.
class PaintWindow {
public:
    virtual ~PaintWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual kebda::Board& Model() = 0;
    virtual const CardPictures& Cards() const = 0;
    virtual toolkit::Surface& Table() = 0;
    // Whether start-up has run: the opening picture needs the card pictures it loads.
    virtual bool Initialized() const = 0;

    virtual toolkit::LabelControl* ScoreLabel(int player) const = 0;
    virtual toolkit::ImageControl* PictureFrame(int player) const = 0;
    // Puts the model on the controls without painting.
    virtual void SyncControls() = 0;
};

} // namespace view
