#include "view/HelpAndHint.h"

#include "app/Form1.h"
#include "game/ComputerMove.h"
#include "view/HelpWindow.h"

namespace view {

void HelpOnClick(TForm1& form)
{
    if (form.S.HelpFound)
        ShowHelpWindow(form);
}

int HelpRightClick(TForm1& form, Qt::MouseButton button)
{
    kebda::GameState& s = form.S;
    if (button != Qt::RightButton || s.FirstDeal || s.Turn != 1)
        return 0;

    const int slot = kebda::SeatOneAdvice(s, form.B, form);

    kebda::TopLeft& place = form.B.HintHandPos;
    if (slot == 0) {
        place = {form.PASS->Top() - 30, form.PASS->Left() + 20};
    } else {
        // A drag started while the hand points erases with this picture, which must not
        // hold the hand, not even where a former hint left it.
        form.B.HintHandVisible = false;
        form.Refresh();
        form.BackBitmap = form.WindowCanvas().Image().copy();
        place = {slot == 8 ? 295 : 285, 46 * slot + 74};
    }
    form.B.HintHandVisible = true;
    form.Refresh();
    return slot;
}

void BindHelpEvents(TForm1& form)
{
    form.HelpButton->OnClick = [&form](toolkit::Control&) { HelpOnClick(form); };
    form.HelpButton->OnMouseDown = [&form](toolkit::Control&, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        HelpRightClick(form, button);
    };
}

} // namespace view
