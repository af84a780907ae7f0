#pragma once

#include "game/GameState.h"

#include <QImage>

namespace toolkit {
class Surface;
}

namespace view {

class CardPictures;

// What a card's flight needs of the game window: the game's state (the flight is marked in
// it), the table surface it draws on and shows, the picture that flies, the captured table
// behind it, and the pace of its frames.
class FlightWindow {
public:
    virtual ~FlightWindow() = default;

    virtual kebda::GameState& State() = 0;
    virtual const CardPictures& Cards() const = 0;
    virtual toolkit::Surface& Table() = 0;
    // The picture that flies (the window's WorkBitmap).
    virtual QImage& FlyingCard() = 0;
    // The table as it looks without the flying card (the window's BackBitmap).
    virtual QImage& Snapshot() = 0;
    // The pause after each frame, so a flight can be seen on a fast machine; 0 in tests.
    virtual unsigned long FlightPace() const = 0;
};

} // namespace view
