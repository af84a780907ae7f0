#include "view/Dragging.h"

#include "app/Form1.h"
#include "game/Piles.h"
#include "view/TableColors.h"
#include "view/TablePainting.h"

namespace view {

namespace {

// Where the hand's cards stand: each covers the right 34 pixels of the one before it.
constexpr int HandLeft = 110;
constexpr int HandTop = 310;
constexpr int HandStep = 46;
constexpr int CardWidth = 80;
constexpr int CardBottom = HandTop + 131;

// The hand slot of a hand image; 0 for any other control, whose drags are not card drags.
int HandSlotOf(const TForm1& form, const toolkit::Control* control)
{
    for (int slot = 1; slot <= 8; ++slot)
        if (form.HandImage(slot) == control)
            return slot;
    return 0;
}

// The pointer in client coordinates, so the pile under it is the one the person sees.
void TakePointer(TForm1& form)
{
    form.S.PointerX = form.Pointer().x();
    form.S.PointerY = form.Pointer().y();
}

void RestoreFromBack(TForm1& form, const QRect& r)
{
    toolkit::Canvas& canvas = form.WindowCanvas();
    canvas.Mode = toolkit::CopyMode::Plain;
    canvas.CopyRect(r, form.BackBitmap, r);
}

// The snapshot becomes the hand without the dragged card: its visible strip turns to table,
// and the card before it, no longer covered, is drawn whole.
void LiftCard(TForm1& form)
{
    const kebda::GameState& s = form.S;
    const int slot = s.DragSlot;
    const int left = HandLeft + HandStep * (slot - 1);
    const bool nothingOnTheRight = slot == 8 || s.Hands[1][slot + 1] == 0;
    toolkit::Canvas back(form.BackBitmap);
    back.Brush = Teal;
    back.FillRect(toolkit::Span(left, HandTop, left + (nothingOnTheRight ? CardWidth : HandStep), CardBottom));
    if (slot > 1 && s.Hands[1][slot - 1] != 0) {
        GetCard(form, s.Hands[1][slot - 1], form.WorkBitmap);
        back.Draw(left - HandStep, HandTop, form.WorkBitmap, false);
    }
}

void StartDrag(TForm1& form, const toolkit::Control& source, int slot)
{
    kebda::GameState& s = form.S;
    // The hint hand captured the table before it showed itself; that capture is used.
    const bool hintShown = form.B.HintHandVisible;
    if (hintShown) {
        form.B.HintHandVisible = false;
        form.Refresh();
    }
    s.DragIdle = false;
    s.DragOffsetX = source.Left() - s.PointerX;
    s.DragOffsetY = source.Top() - s.PointerY;
    s.DragLastX = source.Left();
    s.DragLastY = source.Top();
    s.DragSlot = slot;
    if (!hintShown)
        form.BackBitmap = form.WindowCanvas().Image().copy();
    LiftCard(form);
}

// Uncovers the bands the card leaves and draws it at its new place; nothing else is painted.
void FollowPointer(TForm1& form, const QImage& card)
{
    kebda::GameState& s = form.S;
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
    form.WindowCanvas().Draw(x, y, card, false);
    s.DragLastX = x;
    s.DragLastY = y;
    // Shown together once the card is drawn, so the uncovered bands never flash over it.
    form.ShowNow({across, down, QRect(QPoint(x, y), toolkit::TableSizeOf(card))});
}

bool UnderPointer(const kebda::GameState& s, const toolkit::Control& pile)
{
    return pile.Left() <= s.PointerX && s.PointerX <= pile.Left() + pile.Width() && pile.Top() <= s.PointerY
           && s.PointerY <= pile.Top() + pile.Height();
}

} // namespace

void OnDragOver(TForm1& form, const toolkit::DragEvent& event, bool& accept)
{
    const int slot = HandSlotOf(form, event.Source);
    kebda::GameState& s = form.S;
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

void OnDragDrop(TForm1& form, const toolkit::DragEvent& event)
{
    const int slot = HandSlotOf(form, event.Source);
    if (slot == 0)
        return;
    kebda::GameState& s = form.S;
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
        form.ShowNow(card);
    } else {
        form.B.HintHandVisible = false;
    }
    form.B.HandVisible[slot] = true;

    for (int pile = 1; pile <= 4; ++pile)
        if (UnderPointer(s, *form.PileImage(pile)))
            kebda::PutDown(s, form.B, form, pile, slot);
    if (s.Hands[1][slot] != 0) {
        for (int pile = 1; pile <= 4; ++pile)
            if (kebda::PutDown(s, form.B, form, pile, slot))
                break;
    }
    // A refused card was visible all along, so nothing repaints its slot by itself; the
    // snapshot shown there lacks it.
    if (s.Hands[1][slot] != 0)
        form.HandImage(slot)->RepaintNow();
    form.Refresh();
}

void OnMouseMove(TForm1& form)
{
    kebda::GameState& s = form.S;
    if (s.DragIdle || s.DragLastX == 0 || s.DragLastY == 0 || s.Hands[1][s.DragSlot] == 0)
        return;
    const QRect card = toolkit::Span(s.DragLastX - 1, s.DragLastY - 1, s.DragLastX + 82, s.DragLastY + 133);
    RestoreFromBack(form, card);
    form.ShowNow(card);
    s.DragIdle = true;
    s.DragLastX = 0;
    s.DragLastY = 0;
    form.B.HandVisible[s.DragSlot] = true;
    form.SyncControls();
    form.HandImage(s.DragSlot)->RepaintNow();
}

void RedrawDrag(TForm1& form)
{
    const kebda::GameState& s = form.S;
    if (s.DragIdle || s.DragSlot < 1 || s.DragSlot > 8 || s.Hands[1][s.DragSlot] == 0)
        return;
    form.BackBitmap = form.WindowCanvas().Image().copy();
    LiftCard(form);
    const QImage& card = form.HandImage(s.DragSlot)->Picture();
    RestoreFromBack(form, QRect(QPoint(0, 0), form.ClientSize()));
    form.WindowCanvas().Draw(s.DragLastX, s.DragLastY, card, false);
    form.ShowNow(QRect(QPoint(0, 0), form.ClientSize()));
}

void BindDragEvents(TForm1& form)
{
    const toolkit::DragOverHandler over = [&form](const toolkit::DragEvent& event, bool& accept) {
        OnDragOver(form, event, accept);
    };
    const toolkit::DropHandler drop = [&form](const toolkit::DragEvent& event) { OnDragDrop(form, event); };

    form.Events.DragOver = over;
    form.Events.DragDrop = drop;
    form.Events.MouseMove = [&form] { OnMouseMove(form); };

    toolkit::Control* const takesDrops[] = {
        form.DM, form.DP, form.DT, form.DZ, form.H1, form.H2, form.H3, form.H4, form.H5, form.H6, form.H7, form.H8,
        form.Smile1, form.Smile2, form.Smile3, form.Smile4, form.Arrow1, form.PText1, form.PText2, form.PText3,
        form.PText4, form.PL1, form.PL2, form.PL3, form.PL4, form.PASS};
    for (toolkit::Control* control : takesDrops) {
        control->OnDragOver = over;
        control->OnDragDrop = drop;
    }
    // A release over these is taken by nobody; the card stays drawn until OnMouseMove.
    toolkit::Control* const dragOverOnly[] = {form.Start, form.SL1, form.SL2, form.SL3, form.SL4};
    for (toolkit::Control* control : dragOverOnly)
        control->OnDragOver = over;
}

} // namespace view
