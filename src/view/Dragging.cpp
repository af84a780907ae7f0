#include "view/Dragging.h"

#include "game/Piles.h"
#include "toolkit/ImageControl.h"
#include "toolkit/Surface.h"
#include "view/HumanHand.h"
#include "view/TableColors.h"

namespace view {

namespace {

// The hand slot of a hand image; 0 for any other control, whose drags are not card drags.
int HandSlotOf(const DragWindow& form, const toolkit::Control* control)
{
    for (int slot = 1; slot <= 8; ++slot)
        if (form.HandImage(slot) == control)
            return slot;
    return 0;
}

// The pointer in client coordinates, so the pile under it is the one the person sees.
void TakePointer(DragWindow& form)
{
    form.State().PointerX = form.Table().Pointer().x();
    form.State().PointerY = form.Table().Pointer().y();
}

void RestoreFromBack(DragWindow& form, const QRect& r)
{
    toolkit::Canvas& canvas = form.Table().WindowCanvas();
    canvas.Mode = toolkit::CopyMode::Plain;
    canvas.CopyRect(r, form.Snapshot(), r);
}

// The snapshot becomes the hand without the dragged card: its visible strip turns to table,
// and the card before it, no longer covered, is drawn whole.
void LiftCard(DragWindow& form)
{
    const kebda::GameState& s = form.State();
    const int slot = s.DragSlot;
    toolkit::Canvas back(form.Snapshot());
    back.Brush = Teal;
    back.FillRect(HandCardShown(s.Hands[1], slot));
    if (slot > 1 && s.Hands[1][slot - 1] != 0) {
        back.Draw(HandSlotLeft(slot - 1), HandTop, form.CardFace(s.Hands[1][slot - 1]), false);
    }
}

void StartDrag(DragWindow& form, const toolkit::Control& source, int slot)
{
    kebda::GameState& s = form.State();
    // The hint hand captured the table before it showed itself; that capture is used.
    const bool hintShown = form.Model().HintHandVisible;
    if (hintShown) {
        form.Model().HintHandVisible = false;
        form.Refresh();
    }
    s.DragIdle = false;
    s.DragOffsetX = source.Left() - s.PointerX;
    s.DragOffsetY = source.Top() - s.PointerY;
    s.DragLastX = source.Left();
    s.DragLastY = source.Top();
    s.DragSlot = slot;
    if (!hintShown)
        form.Snapshot() = form.Table().WindowCanvas().Image().copy();
    LiftCard(form);
}

// Uncovers the bands the card leaves and draws it at its new place; nothing else is painted.
void FollowPointer(DragWindow& form, const QImage& card)
{
    kebda::GameState& s = form.State();
    const int x = s.PointerX + s.DragOffsetX;
    const int y = s.PointerY + s.DragOffsetY;
    if (x == s.DragLastX && y == s.DragLastY)
        return;
    QRect across;
    QRect down;
    if (x != s.DragLastX) {
        across = x > s.DragLastX ? toolkit::Span(s.DragLastX - 1, s.DragLastY - 1, x + 1, s.DragLastY + 132)
                                 : toolkit::Span(x + 79, s.DragLastY - 1, s.DragLastX + 81, s.DragLastY + 132);
        RestoreFromBack(form, across);
    }
    if (y != s.DragLastY) {
        down = y > s.DragLastY ? toolkit::Span(s.DragLastX - 1, s.DragLastY - 1, s.DragLastX + 81, y + 1)
                               : toolkit::Span(s.DragLastX - 1, y + 131, s.DragLastX + 81, s.DragLastY + 131);
        RestoreFromBack(form, down);
    }
    form.Table().WindowCanvas().Draw(x, y, card, false);
    s.DragLastX = x;
    s.DragLastY = y;
    // Shown together once the card is drawn, so the uncovered bands never flash over it.
    form.Table().ShowNow(across);
    form.Table().ShowNow(down);
    form.Table().ShowNow(QRect(QPoint(x, y), toolkit::TableSizeOf(card)));
}

bool UnderPointer(const kebda::GameState& s, const toolkit::Control& pile)
{
    return pile.Left() <= s.PointerX && s.PointerX <= pile.Left() + pile.Width() && pile.Top() <= s.PointerY
           && s.PointerY <= pile.Top() + pile.Height();
}

} // namespace

void OnDragOver(DragWindow& form, const toolkit::DragEvent& event, bool& accept)
{
    const int slot = HandSlotOf(form, event.Source);
    kebda::GameState& s = form.State();
    if (slot == 0 || s.Turn != 1 || s.InDragOver)
        return;
    s.InDragOver = true;
    accept = true;
    TakePointer(form);
    if (event.Sender && event.Sender->IsImage() && s.DragIdle)
        StartDrag(form, *event.Source, slot);
    // A drag under way follows the pointer, even when it began exactly on the card's edge
    // (an offset of 0 there).
    if (!s.DragIdle)
        FollowPointer(form, form.HandImage(slot)->Picture());
    s.InDragOver = false;
}

void OnDragDrop(DragWindow& form, const toolkit::DragEvent& event)
{
    const int slot = HandSlotOf(form, event.Source);
    if (slot == 0)
        return;
    kebda::GameState& s = form.State();
    // A drag whose moves never crossed an image was never started: nothing of it is drawn,
    // and the snapshot is an old one that must not be copied back.
    const bool started = !s.DragIdle;
    s.DragIdle = true;
    s.DragOffsetX = 0;
    s.DragOffsetY = 0;
    TakePointer(form);
    if (s.Turn != 1)
        return;

    if (started) {
        const QRect card = toolkit::Span(s.DragLastX - 2, s.DragLastY - 2, s.DragLastX + 82, s.DragLastY + 133);
        RestoreFromBack(form, card);
        form.Table().ShowNow(card);
    } else {
        form.Model().HintHandVisible = false;
    }
    form.Model().HandVisible[slot] = true;

    for (int pile = 1; pile <= 4; ++pile)
        if (UnderPointer(s, *form.PileImage(pile)))
            kebda::PutDown(s, form.Model(), form.Rules(), pile, slot);
    if (s.Hands[1][slot] != 0) {
        for (int pile = 1; pile <= 4; ++pile)
            if (kebda::PutDown(s, form.Model(), form.Rules(), pile, slot))
                break;
    }
    // A refused card was visible all along, so nothing repaints its slot by itself; the
    // snapshot shown there lacks it.
    if (s.Hands[1][slot] != 0)
        form.HandImage(slot)->RepaintNow();
    form.Refresh();
}

void OnMouseMove(DragWindow& form)
{
    kebda::GameState& s = form.State();
    if (s.DragIdle || s.DragLastX == 0 || s.DragLastY == 0 || s.Hands[1][s.DragSlot] == 0)
        return;
    const QRect card = toolkit::Span(s.DragLastX - 1, s.DragLastY - 1, s.DragLastX + 82, s.DragLastY + 133);
    RestoreFromBack(form, card);
    form.Table().ShowNow(card);
    s.DragIdle = true;
    s.DragLastX = 0;
    s.DragLastY = 0;
    form.Model().HandVisible[s.DragSlot] = true;
    form.SyncControls();
    form.HandImage(s.DragSlot)->RepaintNow();
}

void RedrawDrag(DragWindow& form)
{
    const kebda::GameState& s = form.State();
    if (s.DragIdle || s.DragSlot < 1 || s.DragSlot > 8 || s.Hands[1][s.DragSlot] == 0)
        return;
    form.Snapshot() = form.Table().WindowCanvas().Image().copy();
    LiftCard(form);
    const QImage& card = form.HandImage(s.DragSlot)->Picture();
    RestoreFromBack(form, QRect(QPoint(0, 0), form.Table().ClientSize()));
    form.Table().WindowCanvas().Draw(s.DragLastX, s.DragLastY, card, false);
    form.Table().ShowNow(QRect(QPoint(0, 0), form.Table().ClientSize()));
}

void BindDragEvents(DragWindow& form, std::initializer_list<toolkit::Control*> takesDrops,
                    std::initializer_list<toolkit::Control*> dragOverOnly)
{
    const toolkit::DragOverHandler over = [&form](const toolkit::DragEvent& event, bool& accept) {
        OnDragOver(form, event, accept);
    };
    const toolkit::DropHandler drop = [&form](const toolkit::DragEvent& event) { OnDragDrop(form, event); };

    toolkit::Surface& table = form.Table();
    table.Events.DragOver = over;
    table.Events.DragDrop = drop;
    table.Events.MouseMove = [&form] { OnMouseMove(form); };

    for (toolkit::Control* control : takesDrops) {
        control->OnDragOver = over;
        control->OnDragDrop = drop;
    }
    // A release over these is taken by nobody; the card stays drawn until OnMouseMove.
    for (toolkit::Control* control : dragOverOnly)
        control->OnDragOver = over;
}

} // namespace view
