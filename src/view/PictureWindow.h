#pragma once

#include "game/GameState.h"

#include <QImage>
#include <QString>

namespace toolkit {
class ImageControl;
class PictureDialog;
class Surface;
}

namespace view {

// What the player pictures need of the game window: the game's state (the stored names), the
// four frames and the empty frame's picture, the dialog that picks a file, the table surface
// to repaint, and the score file and the player's messages.
class PictureWindow {
public:
    virtual ~PictureWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual toolkit::Surface& Table() = 0;
    virtual toolkit::ImageControl* PictureFrame(int player) const = 0;
    // The placeholder a frame shows without a picture (the window's UresKep).
    virtual const QImage& EmptyFramePicture() const = 0;
    virtual toolkit::PictureDialog& PictureChooser() = 0;
    // Tells the player of a problem; play goes on.
    virtual void ShowProblem(const QString& text) = 0;
    // Rewrites the score file from the stored names and scores.
    virtual void SavePoint() = 0;
};

} // namespace view
