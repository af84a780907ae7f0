#pragma once

#include "game/GameState.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <string>
#include <string_view>

namespace view {

enum class PictureKind { Bmp, Jpeg, Gif, None };

// The kind a player picture is loaded as, from the extension of the file name itself (after
// its last "."), in any letter case; "jpeg" loads like "jpg". Dots in folder names do not count.
PictureKind PictureKindOf(std::string_view fileName);

struct DecodedPicture {
    QImage Image;  // null when the file cannot be shown
    QSize Size;    // the picture's own size, which the frame is fitted to
};

// Decodes a player picture as the given kind, reduced to a sharp size for the frame and with
// see-through parts over the table's colour. A file that is not a regular file, cannot be
// decoded or is too large comes back null, before anything large is allocated where the
// header tells. Never exits or throws.
DecodedPicture DecodePictureFile(PictureKind kind, const std::string& fileName);
// The same from the bytes of such a file.
DecodedPicture DecodePicture(PictureKind kind, QByteArray bytes);

struct Box {
    int Top = 0;
    int Left = 0;
    int Height = 0;
    int Width = 0;
};

// Fits a seat's frame to a picture kept whole in its proportions. On entry Height and Width
// hold the picture's size (both above zero); on return the box is the frame's new place.
// Seats 1 and 3 keep the frame's height and grow sideways from the right edge of PL1 or the
// left edge of PL3, at the frame's current top; seats 2 and 4 keep a fixed width and grow
// upward from the bottom edge of PL2.
void AdjustImage(Box& box, int seat, const kebda::FrameGeometry& frames, int currentTop);

} // namespace view
