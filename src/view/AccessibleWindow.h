#pragma once

#include "game/Board.h"
#include "game/GameState.h"

class QWidget;

namespace toolkit {
class ImageControl;
class LabelControl;
class PushButton;
class Surface;
}

namespace view {

// What a screen reader's view of the table needs of the game window: the game's state and
// model to put into words, where the pictures it names stand on the table surface, the
// controls it names, and the hand card keyboard play has selected.
class AccessibleWindow {
public:
    virtual ~AccessibleWindow() = default;

    virtual const kebda::GameState& State() const = 0;
    virtual const kebda::Board& Model() const = 0;
    virtual toolkit::Surface& Table() = 0;
    virtual const toolkit::Surface& Table() const = 0;

    virtual toolkit::ImageControl* PileImage(int pile) const = 0;
    virtual toolkit::LabelControl* ScoreLabel(int player) const = 0;
    virtual toolkit::ImageControl* PictureFrame(int player) const = 0;
    virtual toolkit::PushButton* OfferButton(int player) const = 0;
    virtual toolkit::PushButton& PassControl() const = 0;
    virtual toolkit::PushButton& StartControl() const = 0;
    virtual toolkit::PushButton& HelpControl() const = 0;
    virtual QWidget& MemoControl() const = 0;
    // The hand slot whose frame keyboard play shows, 0 when it shows none.
    virtual int SelectedSlot() const = 0;
};

} // namespace view
