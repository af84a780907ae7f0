/*
 * Builds one 1000 x 1250 preview image from a list of pictures that has already been drawn. It
 * shows the full-size cards and the back, the shrunk faces laid out as side fans and as rows with
 * two scaling modes, and two tinted faces. Below them come every control picture, with its key
 * colour made transparent, and the smile faces squeezed to 20 x 20. Every picture is looked up by
 * name through pictureNamed, so the list must hold each name used here, or the lookup aborts the
 * program.
 */
#include "contactsheet.h"

#include "palette.h"

#include <QFont>
#include <QPainter>

namespace {

// Size of a shrunk face in the fans and rows; it is roughly half of the 80 x 131 card (131 / 2 =
// 65.5).
constexpr int smallWidth = 40, smallHeight = 65;

// Pixels of the key colour become see-through, as the game draws transparent pictures.
QImage keyedOut(const QImage &image, const QColor &key)
{
    // Converting to ARGB32 gives the copy an alpha channel, so that setting a pixel to transparent
    // has an effect. The comparison is exact, so only pixels of precisely the key colour are
    // cleared, and antialiased edges that merely come close to it stay.
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y)
        for (int x = 0; x < keyed.width(); ++x)
            if (keyed.pixelColor(x, y) == key)
                keyed.setPixelColor(x, y, Qt::transparent);
    return keyed;
}

void frame(QPainter &p, const QRect &r)
{
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    // A one-pixel pen on drawRect covers one pixel more than the rectangle's size. Shrinking the
    // right and bottom edges by one keeps the outline inside r.
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

// A face as the fans draw it: shrunk into the slot, optionally ANDed onto a tint, then framed.
void drawSmallFace(QPainter &p, const QImage &face, const QRect &slot, Qt::TransformationMode mode,
                   const QColor &tint = QColor())
{
    // IgnoreAspectRatio forces the face to exactly the slot's size, even where that distorts it.
    const QImage small = face.scaled(slot.size(), Qt::IgnoreAspectRatio, mode);
    if (tint.isValid()) {
        p.fillRect(slot, tint);
        // Each face pixel is bitwise ANDed with the tint already under it, so the white parts of
        // the face take the tint and the black parts stay black.
        p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    }
    p.drawImage(slot.topLeft(), small);
    // Resets to the default blend so that the frame and all later drawing are not ANDed.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    frame(p, slot);
}

void label(QPainter &p, int x, int y, const QString &text)
{
    p.setPen(Qt::white);
    p.drawText(x, y, text);
}

} // namespace

QImage drawContactSheet(const QVector<Picture> &pictures)
{
    // Code 0 names the back and codes 1..32 name the faces.
    auto card = [&](int code) -> const QImage & { return pictureNamed(pictures, QString("CARD%1").arg(code)); };

    // RGB32 has no alpha, so keyed-out pixels drawn onto the sheet show the teal fill beneath
    // them.
    QImage sheet(1000, 1250, QImage::Format_RGB32);
    sheet.fill(palette::teal);
    QPainter p(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);

    // Full size: the back, then one row per suit.
    label(p, 10, 18, "Cards 80 x 131: back (keyed), faces framed as on the table");
    p.drawImage(10, 30, keyedOut(card(0), palette::backCorner));
    for (int code = 1; code <= 32; ++code) {
        // Eight cards go to a row, in four rows, spaced 86 across (80 + 6) and 137 down (131 + 6).
        // For example, code 10 gives (9 % 8, 9 / 8) = (1, 1), which lands at (186, 167).
        const QRect r(100 + ((code - 1) % 8) * 86, 30 + ((code - 1) / 8) * 137, 80, 131);
        p.drawImage(r.topLeft(), card(code));
        frame(p, r);
    }

    // A side fan per suit, where only the top 35 rows of most cards show, then the tints.
    label(p, 796, 18, "side fans, step 35");
    for (int suit = 0; suit < 4; ++suit)
        for (int rank = 0; rank < 8; ++rank) {
            // Each suit is a column 50 px apart, and each rank steps 35 px down. A slot is 65
            // high, so the next card covers all but its top 35 rows, and only the eighth card
            // shows in full. The last slot ends at (986, 340), above the "tinted" label at 370.
            const QRect slot(796 + suit * 50, 30 + rank * 35, smallWidth, smallHeight);
            // Codes are taken as eight consecutive codes per suit, so suit 2, rank 3 is card 20.
            drawSmallFace(p, card(suit * 8 + rank + 1), slot, Qt::SmoothTransformation);
        }
    label(p, 796, 370, "tinted");
    // Cards 13 and 21 are ANDed onto silver and pale yellow, and the same two are drawn untinted
    // at y 450 for comparison.
    drawSmallFace(p, card(13), QRect(796, 380, smallWidth, smallHeight), Qt::SmoothTransformation, palette::silver);
    drawSmallFace(p, card(21), QRect(846, 380, smallWidth, smallHeight), Qt::SmoothTransformation, palette::paleYellow);
    drawSmallFace(p, card(13), QRect(796, 450, smallWidth, smallHeight), Qt::SmoothTransformation);
    drawSmallFace(p, card(21), QRect(846, 450, smallWidth, smallHeight), Qt::SmoothTransformation);
    label(p, 896, 370, "small back");
    p.drawImage(896, 380, keyedOut(pictureNamed(pictures, "BBS"), palette::teal));

    // The top fan's rows, with smooth and with plain scaling.
    int y = 600;
    label(p, 10, y - 8, "40 x 65 rows as the top fan, smooth scaling");
    for (int code = 1; code <= 32; ++code) {
        // Same eight-by-four grid at a 45 x 70 pitch. The left block ends at x 365 (10 + 7 * 45 +
        // 40), before the second block starts at 390.
        const QRect slot(10 + ((code - 1) % 8) * 45, y + ((code - 1) / 8) * 70, smallWidth, smallHeight);
        drawSmallFace(p, card(code), slot, Qt::SmoothTransformation);
    }
    label(p, 390, y - 8, "plain scaling (dropped rows and columns)");
    for (int code = 1; code <= 32; ++code) {
        const QRect slot(390 + ((code - 1) % 8) * 45, y + ((code - 1) / 8) * 70, smallWidth, smallHeight);
        drawSmallFace(p, card(code), slot, Qt::FastTransformation);
    }
    // Steps below the four rows plus a 16 px gap: 600 + 280 + 16 = 896.
    y += 4 * 70 + 16;

    // Control pictures, keyed out where the game draws them transparent.
    struct Shown {
        const char *name;
        QColor key; // invalid: drawn as it is
    };
    // The names must match names in the picture list. An invalid key means the picture is drawn
    // unchanged.
    const Shown controls[] = {
        {"HANDBACK", {}}, {"SMILE_WIN", palette::lightTeal}, {"SMILE_LOSE", palette::teal},
        {"ARROW_DOWN", palette::teal}, {"ARROW_RIGHT", {}}, {"ARROW_UP", palette::teal},
        {"ARROW_LEFT", palette::teal}, {"HINTHAND", palette::lightTeal}, {"BBS", palette::teal},
        {"URESKEP", {}}, {"GLYPH_START", palette::teal}, {"GLYPH_PASS", palette::silver},
        {"GLYPH_SL1", palette::silver}, {"GLYPH_HELP", palette::white}, {"MAINICON", {}},
    };
    int x = 10;
    int rowTop = y;
    int rowHeight = 0;
    for (const Shown &shown : controls) {
        const QImage &image = pictureNamed(pictures, shown.name);
        // The column is as wide as the wider of the picture and its label, so a long name does not
        // run into the next item.
        const int width = qMax(image.width(), p.fontMetrics().horizontalAdvance(shown.name));
        // Wraps to a new row when the next item would pass x 990, inside the 1000-wide sheet.
        if (x + width > 990) {
            x = 10;
            rowTop += rowHeight + 26;
            rowHeight = 0;
        }
        label(p, x, rowTop + 12, shown.name);
        p.drawImage(x, rowTop + 18, shown.key.isValid() ? keyedOut(image, shown.key) : image);
        x += width + 14;
        // The picture sits 18 px below rowTop, so that offset counts toward the row's height.
        rowHeight = qMax(rowHeight, image.height() + 18);
    }
    // Closes the last row so the faces and the logo start below it.
    rowTop += rowHeight + 26;
    // The faces as the game stretches them onto 20 x 20 controls, and the logo.
    label(p, 10, rowTop + 12, "faces at 20 x 20, logo");
    p.drawImage(QRect(10, rowTop + 20, 20, 20), keyedOut(pictureNamed(pictures, "SMILE_WIN"), palette::lightTeal));
    p.drawImage(QRect(40, rowTop + 20, 20, 20), keyedOut(pictureNamed(pictures, "SMILE_LOSE"), palette::teal));
    p.drawImage(QRect(70, rowTop + 20, 22, 22), keyedOut(pictureNamed(pictures, "SMILE_LOSE"), palette::teal));
    p.drawImage(200, rowTop + 20, keyedOut(pictureNamed(pictures, "LOGO"), palette::teal));
    // Ends painting before the image is returned, so all drawing has reached the sheet.
    p.end();
    return sheet;
}
