#pragma once

#include "game/GameState.h"

#include <QRect>

namespace view {

// The table's own size, and where its pictures and labels stand, in table units; by seat,
// seat 1 first. The game's window and the review's table lay a deal out alike.
inline constexpr QSize TableSize{632, 453};
inline constexpr QSize PileSize{81, 131};
inline constexpr kebda::PerPlayer<kebda::TopLeft> PilePlaces{{122, 120}, {122, 223}, {122, 326}, {122, 428}};
inline constexpr QRect SmilePlaces[] = {{306, 266, 20, 20}, {530, 160, 20, 20}, {306, 80, 22, 22}, {80, 160, 20, 20}};
inline constexpr QRect ArrowPlaces[] = {{300, 264, 32, 32}, {530, 160, 32, 32}, {300, 77, 32, 32}, {70, 160, 32, 32}};
inline constexpr QRect ScorePlaces[] = {{342, 268, 43, 26}, {522, 193, 43, 26}, {240, 82, 43, 26}, {65, 193, 43, 26}};
inline constexpr QRect FramePlaces[] = {{245, 261, 40, 40}, {524, 118, 40, 40}, {344, 76, 40, 40}, {66, 118, 40, 40}};
inline constexpr QRect LogoPlace{136, 0, 178, 79};

// The pile image of pile 1..4.
constexpr QRect PilePlace(int pile)
{
    return QRect(QPoint(PilePlaces[pile].Left, PilePlaces[pile].Top), PileSize);
}

} // namespace view
