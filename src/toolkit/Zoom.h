#pragma once

#include <QFont>
#include <QSize>
#include <Qt>

class QWidget;

namespace toolkit {

// The zoom steps the keys walk through, as factors of the table's own size.
inline constexpr double ZoomSteps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0};

enum class ZoomKey { None, In, Out, Reset };

// Ctrl with Plus (however the keyboard makes it: with Shift, as "=", on the keypad), Minus
// or 0; anything else is no zoom key.
ZoomKey ZoomKeyOf(int key, Qt::KeyboardModifiers modifiers);

// The step after `current` in the key's direction; `current` may lie between steps.
double NextZoom(double current, ZoomKey key);

// `base` at `factor` times its size, in pixels (at least one) or points, as it is given.
QFont ScaledFont(const QFont& base, qreal factor);

// The largest whole zoom at which the table and the window's frame take at most nine
// tenths of the free screen; never below 1.
int ComfortableZoom(QSize table, QSize frame, QSize available);

// What a window's client area may take: the free area of its screen less its frame. Before it
// is first shown its frame is unknown, and its parent window's stands in. Empty without a
// screen.
QSize ClientRoom(const QWidget& window);

// Sizes a window so its client area shows the table at `zoom`, as far as the screen allows,
// and keeps the window on the screen. A maximised or full-screen window becomes normal first.
void ZoomWindow(QWidget& window, QSize table, double zoom);

// The window's size, place and zoom between runs, under the settings group "window/".
void SaveWindowPlacement(const QWidget& window, double zoom);
// Restores what was saved; false when nothing was, and then the window is left alone.
bool RestoreWindowPlacement(QWidget& window, QSize table);

} // namespace toolkit
