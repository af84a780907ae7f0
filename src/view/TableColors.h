/*
 * Named colours for the view's drawing; inline, so every includer shares one definition.
 */
#pragma once

#include <QColor>

namespace view {

inline const QColor Teal(0, 128, 128);
inline const QColor LightTeal(32, 160, 160);
inline const QColor DarkTeal(0, 64, 64);
inline const QColor Silver(192, 192, 192);
inline const QColor PaleYellow(240, 240, 160);

} // namespace view
