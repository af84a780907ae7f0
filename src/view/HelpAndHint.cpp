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

void HelpRightClick(TForm1& form, Qt::MouseButton button)
{
    kebda::GameState& s = form.S;
    if (button != Qt::RightButton || s.FirstDeal || s.Turn != 1)
        return;

    int slot = 0;
    if (s.StartCard == kebda::NoStartCard) {
        slot = s.StartChoice[1].Slot;
    } else {
        // For the human the computer logic only decides; the copies keep the real hand untouched.
        s.DebugPlayer = 1;
        kebda::HandRow hand = s.Hands[1];
        int cardsLeft = s.CardsLeft[1];
        kebda::ComputerMove(s, form.B, form, hand, cardsLeft, *s.Players[1]);
        slot = s.LastMove;
    }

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
}

void BindHelpEvents(TForm1& form)
{
    form.HelpButton->OnClick = [&form](toolkit::Control&) { HelpOnClick(form); };
    form.HelpButton->OnMouseDown = [&form](toolkit::Control&, Qt::MouseButton button, Qt::KeyboardModifiers, QPoint) {
        HelpRightClick(form, button);
    };
}

} // namespace view
