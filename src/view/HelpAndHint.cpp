#include "view/HelpAndHint.h"

#include "game/ComputerMove.h"
#include "toolkit/PushButton.h"
#include "toolkit/Surface.h"
#include "view/HelpWindow.h"
#include "view/HintWindow.h"

namespace view {

void HelpOnClick(HintWindow& form)
{
    if (form.State().HelpFound)
        ShowHelpWindow(form.Table());
}

int HelpRightClick(HintWindow& form, Qt::MouseButton button)
{
    kebda::GameState& s = form.State();
    if (button != Qt::RightButton || s.FirstDeal || s.Turn != 1)
        return 0;

    kebda::Board& b = form.Model();
    const int slot = kebda::SeatOneAdvice(s, b, form.Rules());

    kebda::TopLeft& place = b.HintHandPos;
    if (slot == 0) {
        const toolkit::PushButton& pass = form.PassControl();
        place = {pass.Top() - 30, pass.Left() + 20};
    } else {
        // A drag started while the hand points erases with this picture, which must not
        // hold the hand, not even where a former hint left it.
        b.HintHandVisible = false;
        form.Refresh();
        form.Snapshot() = form.Table().WindowCanvas().Image().copy();
        place = {slot == 8 ? 295 : 285, 46 * slot + 74};
    }
    b.HintHandVisible = true;
    form.Refresh();
    return slot;
}

void BindHelpEvents(HintWindow& form, toolkit::PushButton& helpButton)
{
    helpButton.OnClick = [&form](toolkit::Control&) { HelpOnClick(form); };
    helpButton.OnMouseDown = [&form](toolkit::Control&, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        HelpRightClick(form, button);
    };
}

} // namespace view
