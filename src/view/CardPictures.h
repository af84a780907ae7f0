#pragma once

#include <QImage>

namespace view {

// The card pictures as the window loaded them for the canvas's scale: what drawing a card
// needs and no more.
class CardPictures {
public:
    virtual ~CardPictures() = default;

    // A card's face 1..32 with its black frame, or 0, the big back.
    virtual const QImage& CardImage(int code) const = 0;
    // The small back the computers' fans show (the window's BBS picture).
    virtual const QImage& SmallCardBack() const = 0;
};

} // namespace view
