/*
 * Shows a fixed-size table of logical units. Graphic controls paint into an offscreen canvas held
 * at a whole scale. The canvas reaches the screen either copied one to one, or through a Resampler
 * when the factor times the device ratio is not whole. Invalidate collects table rectangles in
 * pending_ and schedules a repaint. paintEvent renders what is pending, refreshes the resampled
 * screen image from stale_, then draws. Mouse events map widget points to table points to find the
 * topmost graphic control for clicks, cursors, hints and drags, while windowed children are found
 * through childAt. An application-wide event filter passes key presses to KeyDown.
 */
#include "toolkit/Surface.h"

#include "toolkit/GraphicControl.h"
#include "toolkit/WindowedControl.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// Float noise in a factor computed from sizes must not cost a whole scale.
constexpr double Slack = 1e-6;

// Rows of one copy to the screen that the painter keeps on its own thread (from 96 rows on
// it splits the work among threads), and the largest copy worth cutting into such bands.
constexpr int BandRows = 95;
constexpr qint64 BandedPixels = 512 * 512;

// The image is the table size times scale in pixels, and the device pixel ratio lets painters on
// it work in table units; for example, 640×480 at scale 2 is 1280×960 pixels.
QImage CanvasImage(QSize tableSize, int scale, QColor color)
{
    QImage image(tableSize * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(color);
    return image;
}

} // namespace

Surface::Surface(QSize tableSize, QWidget* parent)
    : QWidget(parent), tableSize_(tableSize), image_(CanvasImage(tableSize, 1, Color)), canvas_(image_)
{
    resize(tableSize);
    // The widget cannot shrink below one pixel per unit.
    setMinimumSize(tableSize);
    setMouseTracking(true);
    // paintEvent covers every pixel itself, the margins included, so Qt need not clear the widget
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The filter sees key presses meant for child widgets too, and the destructor removes it.
    qApp->installEventFilter(this);
}

Surface::~Surface()
{
    qApp->removeEventFilter(this);
}

// Edges are rounded one by one and the size is taken as their difference, so neighbouring
// rectangles meet without a gap or overlap. For example, at factor 1.5, a unit at left 1 and width
// 1 maps to left 2 and width 3 − 2 = 1.
QRect Surface::WidgetRect(const QRect& table) const
{
    auto at = [this](int units) { return int(std::lround(units * factor_)); };
    const int left = at(table.left());
    const int top = at(table.top());
    return QRect(origin_.x() + left, origin_.y() + top, at(table.left() + table.width()) - left,
                 at(table.top() + table.height()) - top);
}

QPoint Surface::WidgetPoint(QPoint table) const
{
    // The middle of the unit's pixels, rounded so that TablePoint gives the unit back.
    auto at = [this](int units) { return int(std::ceil(units * factor_ + (factor_ - 1) / 2 - Slack)); };
    return origin_ + QPoint(at(table.x()), at(table.y()));
}

QPoint Surface::TablePoint(QPointF widget) const
{
    const QPointF units = (widget - QPointF(origin_)) / factor_;
    // Slack lets a value such as 2.9999999 left by the division count as 3.
    return QPoint(int(std::floor(units.x() + Slack)), int(std::floor(units.y() + Slack)));
}

void Surface::Relayout()
{
    const qreal ratio = devicePixelRatioF();
    // The largest factor that fits both ways, never below 1; for example, 640×480 in a 1600×960
    // widget gives min(2.5, 2) = 2.
    factor_ = std::max<qreal>(1, std::min(qreal(width()) / tableSize_.width(), qreal(height()) / tableSize_.height()));
    const qreal deviceFactor = factor_ * ratio;
    // Whole means one canvas pixel per device pixel. For example, factor 1.5 at ratio 2 gives 3
    // and is whole, while 1.25 at ratio 1 is not.
    const bool whole = std::abs(deviceFactor - std::round(deviceFactor)) < Slack && std::round(deviceFactor) <= MaxScale;
    // The canvas scale rounds the device factor up, so a device factor of 1.25 paints at 2 and is
    // resampled down to 1.25.
    const int scale = std::clamp(int(std::ceil(deviceFactor - Slack)), 1, MaxScale);
    const QSize shown = whole ? tableSize_ * scale
                              : QSize(int(std::lround(tableSize_.width() * deviceFactor)),
                                      int(std::lround(tableSize_.height() * deviceFactor)));
    // The origin centres the shown picture in widget pixels, the device size divided by the ratio.
    origin_ = QPoint(int((width() - shown.width() / ratio) / 2), int((height() - shown.height() / ratio) / 2));

    const bool newScale = scale != canvas_.Scale();
    // Replacing the canvas drops its contents, which is why the whole table is redrawn below.
    if (newScale) {
        image_ = CanvasImage(tableSize_, scale, Color);
        canvas_ = Canvas(image_);
    }
    if (whole) {
        screen_ = QImage();
        resampler_ = Resampler();
    } else {
        screen_ = QImage(shown, QImage::Format_RGB32);
        screen_.setDevicePixelRatio(ratio);
        resampler_ = Resampler(image_.size(), shown);
        // Everything is stale, so the next paint rebuilds the whole new screen image.
        stale_ = QRegion(QRect(QPoint(0, 0), tableSize_));
    }
    for (const auto& [control, widget] : windowed_)
        control->Rescale(factor_);
    if (newScale) {
        // The whole table is redrawn now, either by the ScaleChanged handler in place of the
        // render or by Render itself, so nothing stays pending.
        pending_ = QRegion();
        if (Events.ScaleChanged)
            Events.ScaleChanged();
        else
            Render(QRect(QPoint(0, 0), tableSize_));
    }
    update();
}

void Surface::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Relayout();
}

void Surface::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The screen, and with it the device pixel ratio, is known for sure once shown.
    Relayout();
}

void Surface::BringToFront(GraphicControl* control)
{
    auto it = std::find_if(graphics_.begin(), graphics_.end(), [&](const auto& c) { return c.get() == control; });
    if (it == graphics_.end())
        return;
    // Moving the control to the end puts it on top, since Render paints in order and GraphicAt
    // searches from the back.
    std::rotate(it, it + 1, graphics_.end());
    Invalidate(control->Bounds());
}

void Surface::AddWindowed(WindowedControl* control, QWidget* widget)
{
    windowed_.emplace_back(control, widget);
}

QRect Surface::ScreenArea(const QRect& table) const
{
    if (!Reduced())
        return WidgetRect(table);
    // A reduced pixel mixes its neighbours: one more screen pixel around the change.
    const qreal ratio = devicePixelRatioF();
    // Table units become canvas pixels (times scale), then the target pixels that read them, then
    // widget pixels (divided by the ratio).
    const QRect device = resampler_.TargetArea(QRect(table.topLeft() * Scale(), table.size() * Scale()));
    const QRectF widget(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
    return widget.translated(origin_).toAlignedRect().adjusted(-1, -1, 1, 1);
}

void Surface::Invalidate(const QRect& r)
{
    const QRect area = r & QRect(QPoint(0, 0), tableSize_);
    if (area.isEmpty())
        return;
    // Rendering waits for paintEvent or UpdateNow, so many invalidations of one area render once.
    pending_ += area;
    update(ScreenArea(area));
}

void Surface::Render(const QRect& r)
{
    const QRect area = r & QRect(QPoint(0, 0), tableSize_);
    if (area.isEmpty())
        return;
    // stale_ marks canvas areas whose resampled copy on screen is now behind.
    if (Reduced())
        stale_ += area;
    // Mode and clip are reset before each control, as a control's Paint may change them, and each
    // control is clipped to its own bounds within the area.
    canvas_.Mode = CopyMode::Plain;
    canvas_.SetClip(area);
    canvas_.Brush = Color;
    canvas_.FillRect(area);
    if (Events.Paint)
        Events.Paint(canvas_);
    for (const auto& control : graphics_) {
        if (!control->Visible() || !control->Bounds().intersects(area))
            continue;
        canvas_.Mode = CopyMode::Plain;
        canvas_.SetClip(area & control->Bounds());
        control->Paint(canvas_);
    }
    canvas_.Mode = CopyMode::Plain;
    canvas_.ResetClip();
}

void Surface::RenderPending()
{
    // pending_ is cleared before rendering, so an Invalidate made during a Render is kept for the
    // next pass and does not disturb this loop.
    const QRegion pending = pending_;
    pending_ = QRegion();
    for (const QRect& r : pending)
        Render(r);
}

void Surface::RepaintNow(const QRect& r)
{
    // The area is drawn now, so it no longer needs to wait.
    pending_ -= r;
    Render(r);
    ShowNow(r);
}

void Surface::UpdateNow()
{
    // The copy is taken before RenderPending clears pending_.
    const QRegion pending = pending_;
    RenderPending();
    for (const QRect& r : pending)
        ShowNow(r);
}

void Surface::ShowNow(const QRect& r)
{
    const QRect area = r & QRect(QPoint(0, 0), tableSize_);
    if (area.isEmpty())
        return;
    if (Reduced())
        stale_ += area;
    // repaint draws at once; a hidden surface only keeps the canvas up to date.
    if (isVisible())
        repaint(ScreenArea(area));
}

void Surface::Reduce()
{
    // Only stale areas are resampled, each widened to the target pixels it reaches.
    if (!Reduced() || stale_.isEmpty())
        return;
    const int scale = Scale();
    for (const QRect& r : stale_)
        resampler_.Apply(image_, screen_, resampler_.TargetArea(QRect(r.topLeft() * scale, r.size() * scale)));
    stale_ = QRegion();
}

void Surface::paintEvent(QPaintEvent* event)
{
    // The canvas must be current before it is copied.
    RenderPending();
    QPainter painter(this);
    // The table's colour around the table; the table itself is drawn over whole.
    const QRect shown = Reduced() ? QRectF(origin_, QSizeF(screen_.size()) / devicePixelRatioF()).toAlignedRect()
                                  : WidgetRect(QRect(QPoint(0, 0), tableSize_));
    if (!shown.contains(event->rect())) {
        for (const QRect& margin : event->region() - shown)
            painter.fillRect(margin, Color);
    }
    if (Reduced()) {
        Reduce();
        // The whole screen image is drawn; the painter's clip limits it to the event's region.
        painter.drawImage(origin_, screen_);
        return;
    }
    // Whole scales: the canvas's pixels go to the screen's pixels one to one.
    const QRect area = event->rect() & shown;
    if (area.isEmpty())
        return;
    // Canvas pixels per widget pixel; for example, scale 2 at ratio 2 and factor 1 gives 1280 /
    // 640 = 2.
    const qreal perPixel = image_.width() / qreal(shown.width());
    const QRectF source(QPointF(area.topLeft() - shown.topLeft()) * perPixel, QSizeF(area.size()) * perPixel);
    // The canvas's pixels read at the screen's ratio, so the painter copies them one to one.
    QImage pixels(image_.constBits(), image_.width(), image_.height(), image_.bytesPerLine(), image_.format());
    pixels.setDevicePixelRatio(devicePixelRatioF());
    const QRect from = source.toRect();
    // A larger copy goes in one call.
    if (qint64(from.width()) * from.height() > BandedPixels) {
        painter.drawImage(area.topLeft(), pixels, from);
        return;
    }
    // A copy this small is quicker in bands: a taller one is handed to worker threads,
    // whose start costs more than the copy (a drag step at 2× took six times as long).
    for (int top = 0; top < from.height(); top += BandRows) {
        const QRect band(from.left(), from.top() + top, from.width(), std::min(BandRows, from.height() - top));
        // Band rows are canvas pixels; dividing by the ratio gives the widget offset.
        painter.drawImage(QPointF(area.left(), area.top() + top / devicePixelRatioF()), pixels, band);
    }
}

GraphicControl* Surface::GraphicAt(QPoint p) const
{
    // Searches from the topmost control, skipping hidden ones and those that do not take the
    // pointer.
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->TakesPointer && (*it)->Bounds().contains(p))
            return it->get();
    }
    return nullptr;
}

bool Surface::OnCanvas(QPoint widget) const
{
    // True only inside the widget, on the table, and not over a child widget.
    return rect().contains(widget) && QRect(QPoint(0, 0), tableSize_).contains(TablePoint(widget)) && !childAt(widget);
}

Control* Surface::ControlAtWidget(QPoint widget) const
{
    // The widget Qt would give the pointer to, topmost as Qt stacks them.
    if (const QWidget* child = childAt(widget)) {
        for (const auto& [control, w] : windowed_) {
            // A child inside a control's widget also counts as that control; a child that belongs
            // to no control gives null.
            if (w == child || w->isAncestorOf(child))
                return control;
        }
        return nullptr;
    }
    return GraphicAt(TablePoint(widget));
}

Control* Surface::ControlAt(QPoint p) const
{
    // Going through WidgetPoint hit-tests a unit just as a pointer at that unit would.
    return ControlAtWidget(WidgetPoint(p));
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    const QPoint widget = event->position().toPoint();
    pointer_ = TablePoint(event->position());
    pressPoint_ = widget;
    // A press that a widget passed on (a disabled button, the memo's frame) is not for the
    // controls it covers.
    const bool onCanvas = OnCanvas(widget);
    pressed_ = onCanvas ? GraphicAt(pointer_) : nullptr;
    // A press on bare table is remembered so that its release can raise Events.Click.
    pressedOnWindow_ = onCanvas && pressed_ == nullptr;
    dragSource_ = nullptr;
    if (pressed_ && pressed_->OnMouseDown)
        pressed_->OnMouseDown(*pressed_, event->button(), event->modifiers(), pointer_ - pressed_->Bounds().topLeft());
    if (pressed_ && pressed_->AutomaticDrag && event->button() == Qt::LeftButton)
        dragSource_ = pressed_;
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint widget = event->position().toPoint();
    pointer_ = TablePoint(event->position());
    // A drag starts only after the pointer moves the platform's drag distance from the press.
    // Clearing pressed_ keeps the release from also counting as a click.
    if (dragSource_ && !dragging_
        && (widget - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        pressed_ = nullptr;
    }
    if (dragging_) {
        const bool accepted = DragOverAt(widget);
        setCursor(accepted ? dragSource_->DragCursor : Qt::ForbiddenCursor);
        return;
    }
    // The hover cursor and MouseMove apply only with no button held and over the table.
    if (event->buttons() != Qt::NoButton || !OnCanvas(widget))
        return;
    GraphicControl* under = GraphicAt(pointer_);
    setCursor(under ? under->Cursor : Qt::ArrowCursor);
    if (!under && Events.MouseMove)
        Events.MouseMove();
}

bool Surface::DragOverAt(QPoint widget)
{
    if (!rect().contains(widget) || !QRect(QPoint(0, 0), tableSize_).contains(TablePoint(widget)))
        return false;
    Control* target = ControlAtWidget(widget);
    // The control under the point handles the drag, or the surface's own handler over bare table;
    // with no handler the drop is refused.
    const DragOverHandler& handler = target ? target->OnDragOver : Events.DragOver;
    if (!handler)
        return false;
    // accept starts true, so a handler only needs to set it to refuse.
    bool accept = true;
    handler(DragEvent{target, dragSource_, TablePoint(widget)}, accept);
    return accept;
}

void Surface::DropAt(QPoint widget)
{
    // The drop is checked again at the release point and happens only where dragging over is
    // accepted.
    if (!DragOverAt(widget))
        return;
    Control* target = ControlAtWidget(widget);
    const DropHandler& handler = target ? target->OnDragDrop : Events.DragDrop;
    if (handler)
        handler(DragEvent{target, dragSource_, TablePoint(widget)});
}

void Surface::EndDrag()
{
    dragging_ = false;
    dragSource_ = nullptr;
    setCursor(Qt::ArrowCursor);
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint widget = event->position().toPoint();
    pointer_ = TablePoint(event->position());
    if (dragging_) {
        DropAt(widget);
        EndDrag();
        return;
    }
    dragSource_ = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    const bool onCanvas = OnCanvas(widget);
    GraphicControl* under = onCanvas ? GraphicAt(pointer_) : nullptr;
    // A click needs the release over the same control that was pressed; a release over bare table
    // counts only if the press was there too.
    if (pressed_ && under == pressed_ && pressed_->OnClick)
        pressed_->OnClick(*pressed_);
    else if (pressedOnWindow_ && onCanvas && !under && Events.Click)
        Events.Click();
    pressed_ = nullptr;
    pressedOnWindow_ = false;
}

bool Surface::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        GraphicControl* under = OnCanvas(help->pos()) ? GraphicAt(TablePoint(help->pos())) : nullptr;
        // Giving the control's rectangle lets Qt hide the tip once the pointer leaves it.
        if (under && under->ShowHint && !under->Hint().isEmpty())
            QToolTip::showText(help->globalPos(), under->Hint(), this, WidgetRect(under->Bounds()));
        else
            QToolTip::hideText();
        // Tooltips are handled here in full and not passed to QWidget.
        return true;
    }
    if (event->type() == QEvent::WindowActivate && Events.Activate)
        Events.Activate();
    return QWidget::event(event);
}

bool Surface::eventFilter(QObject* watched, QEvent* event)
{
    // Keys go first to the focused widget (or the window when nothing has the focus);
    // looking only there sees each press once, before that widget handles it.
    if (event->type() == QEvent::KeyPress && Events.KeyDown) {
        QWidget* first = QApplication::focusWidget() ? QApplication::focusWidget() : this;
        // Only presses in this surface's own window reach KeyDown.
        if (watched == first && first->window() == window()) {
            auto* key = static_cast<QKeyEvent*>(event);
            // A true result from KeyDown consumes the key before the widget sees it.
            if (Events.KeyDown(*key))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace toolkit
