#pragma once

#include "toolkit/Control.h"
#include "view/DragWindow.h"

#include <initializer_list>

namespace view {

// The human plays a card by dragging its hand image onto a pile. The card follows the pointer
// over a snapshot of the table without repainting the window; only drags of H1..H8 count,
// and only during the human's move.

// Each move of a drag: starts the drag over an image (one snapshot, the card lifted out of
// it), then moves the card, uncovering the two bands it leaves.
void OnDragOver(DragWindow& form, const toolkit::DragEvent& event, bool& accept);
// Release over a control that takes drops: the card goes on the pile under the pointer if
// it fits there, else on the first pile that takes it, else back into the hand.
void OnDragDrop(DragWindow& form, const toolkit::DragEvent& event);
// The pointer over the bare table: a card left drawn by a release where nothing takes drops
// (Start, an offer button) is cleared away and shown in the hand again.
void OnMouseMove(DragWindow& form);

// After the table was drawn anew (at another scale) in the middle of a drag: a fresh
// snapshot with the card lifted out, and the card drawn where it was.
void RedrawDrag(DragWindow& form);

// Attaches the three handlers to the window and to the controls that carry them: those
// that take drops, and those that only see the card pass over them.
void BindDragEvents(DragWindow& form, std::initializer_list<toolkit::Control*> takesDrops,
                    std::initializer_list<toolkit::Control*> dragOverOnly);

} // namespace view
