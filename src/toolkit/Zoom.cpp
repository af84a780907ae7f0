/*
 * Sizes and restores a window that shows a fixed-size table at a zoom factor. Key chords become a
 * ZoomKey, NextZoom walks ZoomSteps from any current factor, and ZoomWindow sizes the client area
 * to the table times the zoom within the screen's free area. Placement is saved to QSettings.
 * RestoreWindowPlacement uses the saved geometry first and otherwise passes the saved zoom through
 * ZoomWindow.
 */
#include "toolkit/Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace toolkit {

QFont ScaledFont(const QFont& base, qreal factor)
{
    QFont font = base;
    // A pixel size is rounded and kept at least 1: 12 pixels at 1.25 give 15, and at 0.04 give 1
    // rather than 0.
    if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(base.pixelSize() * factor))));
    else
        font.setPointSizeF(base.pointSizeF() * factor);
    return font;
}

namespace {

// A window of whole pixels shows a step only to within a pixel: 566 rows make 1.2494 of 453.
constexpr double Slack = 0.01;

const QString GeometryKey = QStringLiteral("window/geometry");
const QString ZoomKeyName = QStringLiteral("window/zoom");

// The frame and title bar around the client area, as far as the platform tells it.
QSize FrameOf(const QWidget& window)
{
    return window.frameGeometry().size() - window.geometry().size();
}

} // namespace

ZoomKey ZoomKeyOf(int key, Qt::KeyboardModifiers modifiers)
{
    // Ctrl must be held and Alt must not.
    if (!modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier))
        return ZoomKey::None;
    switch (key) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return ZoomKey::In;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return ZoomKey::Out;
    case Qt::Key_0:
        return ZoomKey::Reset;
    default:
        return ZoomKey::None;
    }
}

double NextZoom(double current, ZoomKey key)
{
    switch (key) {
    case ZoomKey::In:
        // Slack keeps a value just below a step from landing on that same step: at 1.2494, In
        // skips 1.25 and gives 1.5.
        for (double step : ZoomSteps)
            if (step > current + Slack)
                return step;
        // At or above the last step, In gives the last step, 3.0.
        return std::end(ZoomSteps)[-1];
    case ZoomKey::Out:
        for (auto it = std::rbegin(ZoomSteps); it != std::rend(ZoomSteps); ++it)
            if (*it < current - Slack)
                return *it;
        return ZoomSteps[0];
    case ZoomKey::Reset:
        return ZoomSteps[0];
    case ZoomKey::None:
        break;
    }
    return current;
}

int ComfortableZoom(QSize table, QSize frame, QSize available)
{
    int zoom = 1;
    // Tries each whole zoom from 2 up to the last step (3), and the largest that fits wins. For a
    // 400×300 table, a 16×39 frame and 1920×1040 free, zoom 3 needs 939 rows against 936 allowed,
    // so the result is 2.
    for (int n = 2; n <= int(std::end(ZoomSteps)[-1]); ++n) {
        const QSize outer = table * n + frame;
        // Nine tenths, compared in integers.
        if (outer.width() * 10 <= available.width() * 9 && outer.height() * 10 <= available.height() * 9)
            zoom = n;
    }
    return zoom;
}

QSize ClientRoom(const QWidget& window)
{
    // Before the window is shown its frame is not known, so a hidden child window measures its
    // parent's top-level window instead.
    const QWidget& framed = window.isVisible() || !window.parentWidget() ? window : *window.parentWidget()->window();
    const QScreen* screen = framed.screen();
    return screen ? screen->availableGeometry().size() - FrameOf(framed) : QSize();
}

void ZoomWindow(QWidget& window, QSize table, double zoom)
{
    if (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        window.setWindowState(Qt::WindowNoState);
    QSize client(int(std::lround(table.width() * zoom)), int(std::lround(table.height() * zoom)));
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(client);
        return;
    }
    const QRect free = screen->availableGeometry();
    const QSize frame = FrameOf(window);
    // The screen's limit comes first and the window's minimum size second, so the minimum wins
    // when the two clash.
    client = client.boundedTo(free.size() - frame).expandedTo(window.minimumSize());
    window.resize(client);
    // Keep the grown window on the screen: move it back in from the right and the bottom.
    QPoint at = window.pos();
    // right() is inclusive, hence the +1. For free x 0..1919, an outer width of 1000 and x at
    // 1200, the window moves to 920. The max with left keeps a window wider than the area at its
    // left edge.
    at.setX(std::max(free.left(), std::min(at.x(), free.right() + 1 - (client.width() + frame.width()))));
    at.setY(std::max(free.top(), std::min(at.y(), free.bottom() + 1 - (client.height() + frame.height()))));
    if (at != window.pos())
        window.move(at);
}

void SaveWindowPlacement(const QWidget& window, double zoom)
{
    QSettings settings;
    settings.setValue(GeometryKey, window.saveGeometry());
    settings.setValue(ZoomKeyName, zoom);
}

bool RestoreWindowPlacement(QWidget& window, QSize table)
{
    QSettings settings;
    const QByteArray geometry = settings.value(GeometryKey).toByteArray();
    // A saved geometry that restoreGeometry rejects falls through to the saved zoom.
    if (!geometry.isEmpty() && window.restoreGeometry(geometry))
        return true;
    bool ok = false;
    const double zoom = settings.value(ZoomKeyName).toDouble(&ok);
    // A missing or non-numeric zoom, or one below 1.0, counts as nothing saved. A zoom above 3.0
    // is capped.
    if (!ok || zoom < ZoomSteps[0])
        return false;
    ZoomWindow(window, table, std::min(zoom, std::end(ZoomSteps)[-1]));
    return true;
}

} // namespace toolkit
