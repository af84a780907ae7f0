#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

namespace toolkit {

enum class CopyMode { Plain, And };

// A rectangle as the game states it: right and bottom edges exclusive.
inline QRect Span(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The colour a bitmap treats as see-through: that of its lower-left pixel.
QRgb TransparentColorOf(const QImage& picture);

// A picture's size in table units: its pixels divided by the scale it was made for.
QSize TableSizeOf(const QImage& picture);

// The whole scale a picture was made for (its device pixel ratio): 1, 2 or 3.
int ScaleOf(const QImage& picture);

// Drawing operations on an RGB32 image, with a brush, a black pen, a copy mode and a clip.
// Every operation stays inside the clip, which is the whole image unless set.
// Coordinates are table units; an image made for a whole scale k (its device pixel ratio)
// holds k × k pixels per unit, and every operation multiplies its rectangles by k. A picture
// made for the canvas's scale is copied pixel for pixel; another one is enlarged to it.
class Canvas {
public:
    explicit Canvas(QImage& image);

    QImage& Image() { return *image_; }
    const QImage& Image() const { return *image_; }
    int Scale() const { return scale_; }

    QColor Brush = Qt::white;
    QColor Pen = Qt::black;
    CopyMode Mode = CopyMode::Plain;

    void SetClip(const QRect& clip);
    void ResetClip();
    QRect Clip() const { return clip_; }

    void FillRect(const QRect& r);
    // A one-pixel border in the brush colour.
    void FrameRect(const QRect& r);
    // A one-pixel outline in the pen colour, filled with the brush.
    void Rectangle(const QRect& r);
    void SetPixel(int x, int y, QColor color);
    // Natural size; pixels of the picture's transparent colour are skipped when asked.
    void Draw(int x, int y, const QImage& picture, bool transparent);
    // Dropping rows and columns, as a plain stretch copy does.
    void StretchDraw(const QRect& target, const QImage& picture, bool transparent = false);
    // Copies source's rectangle `from` to `to`'s top-left here.
    void CopyRect(const QRect& to, const QImage& source, const QRect& from);

private:
    QRgb* Row(int y);
    QRect Device(const QRect& r) const;
    // The picture as it is drawn here: itself when made for this scale, else resized to it.
    QImage AtScale(const QImage& picture) const;

    QImage* image_;
    int scale_;
    QRect clip_;        // table units
    QRect deviceClip_;  // the same in the image's pixels
};

} // namespace toolkit
