/*
 * Loads pictures built into the Qt resources, registering them once on first use, and frames each
 * card face in black.
 */
#include "app/Resources.h"

#include "toolkit/Canvas.h"

#include <QFile>

#include <stdexcept>

static void EnsureResources()
{
    // The static local's initialiser runs only on the first call, so the resources are registered
    // once.
    static const bool registered = [] {
        Q_INIT_RESOURCE(kebda);
        return true;
    }();
    (void)registered;
}

QImage ResourcePicture(const QString& name, int scale)
{
    EnsureResources();
    const QString scaled = QStringLiteral(":/%1x/%2").arg(scale).arg(name);
    // With scale 2 and ":/2x/CARD5" present, that copy loads at ratio 2; otherwise ":/CARD5" loads
    // at ratio 1.
    const bool ownCopy = scale > 1 && QFile::exists(scaled);
    QImage picture(ownCopy ? scaled : QStringLiteral(":/") + name);
    if (picture.isNull())
        throw std::runtime_error("missing built-in picture " + name.toStdString());
    picture = picture.convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(ownCopy ? scale : 1);
    return picture;
}

QImage CardPicture(int card, int scale)
{
    QImage picture = ResourcePicture(QStringLiteral("CARD%1").arg(card), scale);
    // Card 0, the back, stays unframed.
    if (card > 0) {
        toolkit::Canvas canvas(picture);
        canvas.Brush = Qt::black;
        canvas.FrameRect(toolkit::Span(0, 0, 80, 131));
    }
    return picture;
}
