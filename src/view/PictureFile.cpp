#include "view/PictureFile.h"

#include <string>

namespace view {

PictureKind PictureKindOf(std::string_view fileName)
{
    const std::string_view name = fileName.substr(fileName.find_last_of('/') + 1);
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos)
        return PictureKind::None;
    std::string extension;
    // ASCII letters only: a locale's own case rules (Turkish "I") must not change the kind.
    for (const char c : name.substr(dot + 1))
        extension += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    if (extension == "bmp")
        return PictureKind::Bmp;
    if (extension == "jpg" || extension == "jpeg")
        return PictureKind::Jpeg;
    if (extension == "gif")
        return PictureKind::Gif;
    return PictureKind::None;
}

void AdjustImage(Box& box, int seat, const kebda::FrameGeometry& frames, int currentTop)
{
    const int pictureHeight = box.Height;
    const int pictureWidth = box.Width;
    if (seat == 1 || seat == 3) {
        box.Height = frames.Size;
        box.Width = frames.Size * pictureWidth / pictureHeight;
        box.Top = currentTop;
        box.Left = seat == 1 ? frames.Pl1Right - box.Width : frames.Pl3Left;
        return;
    }
    box.Width = frames.Size + 10;
    box.Height = pictureHeight * box.Width / pictureWidth;
    box.Left = (seat == 2 ? frames.Pl2Left : frames.Pl4Left) - 4;
    box.Top = frames.Pl2Bottom - box.Height;
}

} // namespace view
