#pragma once

#include <Qt>

namespace toolkit {
class PushButton;
}

namespace view {

class HintWindow;

// The help button and F1: the program's own help, opened at its contents.
void HelpOnClick(HintWindow& form);
// A right click on the help button during the human's move: the pointing hand shows the card
// the computer logic would play, or the pass button when no card fits. Returns the hand slot
// it points at, 0 when it points at the pass button or shows nothing.
int HelpRightClick(HintWindow& form, Qt::MouseButton button);

// Attaches both to the help button.
void BindHelpEvents(HintWindow& form, toolkit::PushButton& helpButton);

} // namespace view
