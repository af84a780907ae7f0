#include "toolkit/Surface.h"

#include "toolkit/GraphicControl.h"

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

bool IsWholeRatio(qreal ratio)
{
    return qFuzzyCompare(ratio, std::round(ratio));
}

// At a fractional ratio a smoothed canvas pixel reaches into its neighbours' screen pixels,
// and the repaint area is rounded to whole screen pixels: repainting one canvas pixel more
// around a change leaves no stale edge behind, such as a trail of a flying card.
QRect ScreenArea(const QRect& area, qreal ratio)
{
    return IsWholeRatio(ratio) ? area : area.adjusted(-1, -1, 1, 1);
}

} // namespace

Surface::Surface(QSize clientSize, QWidget* parent)
    : QWidget(parent), image_(clientSize, QImage::Format_RGB32), canvas_(image_)
{
    image_.fill(Color);
    resize(clientSize);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    qApp->installEventFilter(this);
}

Surface::~Surface()
{
    qApp->removeEventFilter(this);
}

void Surface::BringToFront(GraphicControl* control)
{
    auto it = std::find_if(graphics_.begin(), graphics_.end(), [&](const auto& c) { return c.get() == control; });
    if (it == graphics_.end())
        return;
    std::rotate(it, it + 1, graphics_.end());
    Invalidate(control->Bounds());
}

void Surface::AddWindowed(Control* control, QWidget* widget)
{
    windowed_.emplace_back(control, widget);
}

void Surface::Invalidate(const QRect& r)
{
    const QRect area = r & image_.rect();
    if (area.isEmpty())
        return;
    pending_ += area;
    update(ScreenArea(area, devicePixelRatioF()));
}

void Surface::Render(const QRect& r)
{
    const QRect area = r & image_.rect();
    if (area.isEmpty())
        return;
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
    const QRegion pending = pending_;
    pending_ = QRegion();
    for (const QRect& r : pending)
        Render(r);
}

void Surface::RepaintNow(const QRect& r)
{
    pending_ -= r;
    Render(r);
    ShowNow(r);
}

void Surface::UpdateNow()
{
    const QRegion pending = pending_;
    RenderPending();
    for (const QRect& r : pending)
        ShowNow(r);
}

void Surface::ShowNow(const QRect& r)
{
    const QRect area = r & image_.rect();
    if (!area.isEmpty() && isVisible())
        repaint(ScreenArea(area, devicePixelRatioF()));
}

void Surface::paintEvent(QPaintEvent* event)
{
    RenderPending();
    QPainter painter(this);
    painter.fillRect(event->rect(), Color);
    // The painter scales the canvas by the device pixel ratio. A whole ratio repeats each
    // pixel and stays crisp; a fractional one is smoothed, and drawn whole under the clip
    // so that a partial repaint samples the same neighbours as a full one and leaves no seam.
    if (IsWholeRatio(devicePixelRatioF())) {
        painter.drawImage(event->rect().topLeft(), image_, event->rect() & image_.rect());
    } else {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QPoint(0, 0), image_);
    }
}

GraphicControl* Surface::GraphicAt(QPoint p) const
{
    for (auto it = graphics_.rbegin(); it != graphics_.rend(); ++it) {
        if ((*it)->Visible() && (*it)->TakesPointer && (*it)->Bounds().contains(p))
            return it->get();
    }
    return nullptr;
}

bool Surface::OnCanvas(QPoint p) const
{
    return rect().contains(p) && !childAt(p);
}

Control* Surface::ControlAt(QPoint p) const
{
    // The widget Qt would give the pointer to, topmost as Qt stacks them.
    if (const QWidget* child = childAt(p)) {
        for (const auto& [control, widget] : windowed_) {
            if (widget == child || widget->isAncestorOf(child))
                return control;
        }
        return nullptr;
    }
    return GraphicAt(p);
}

void Surface::mousePressEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    pressPoint_ = pointer_;
    // A press that a widget passed on (a disabled button, the memo's frame) is not for the
    // controls it covers.
    const bool onCanvas = OnCanvas(pointer_);
    pressed_ = onCanvas ? GraphicAt(pointer_) : nullptr;
    pressedOnWindow_ = onCanvas && pressed_ == nullptr;
    dragSource_ = nullptr;
    if (pressed_ && pressed_->OnMouseDown)
        pressed_->OnMouseDown(*pressed_, event->button(), event->modifiers(), pointer_ - pressed_->Bounds().topLeft());
    if (pressed_ && pressed_->AutomaticDrag && event->button() == Qt::LeftButton)
        dragSource_ = pressed_;
}

void Surface::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    if (dragSource_ && !dragging_
        && (pointer_ - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) {
        dragging_ = true;
        pressed_ = nullptr;
    }
    if (dragging_) {
        const bool accepted = DragOverAt(pointer_);
        setCursor(accepted ? dragSource_->DragCursor : Qt::ForbiddenCursor);
        return;
    }
    if (event->buttons() != Qt::NoButton || !OnCanvas(pointer_))
        return;
    GraphicControl* under = GraphicAt(pointer_);
    setCursor(under ? under->Cursor : Qt::ArrowCursor);
    if (!under && Events.MouseMove)
        Events.MouseMove();
}

bool Surface::DragOverAt(QPoint p)
{
    if (!rect().contains(p))
        return false;
    Control* target = ControlAt(p);
    const DragOverHandler& handler = target ? target->OnDragOver : Events.DragOver;
    if (!handler)
        return false;
    bool accept = true;
    handler(DragEvent{target, dragSource_, p}, accept);
    return accept;
}

void Surface::DropAt(QPoint p)
{
    if (!DragOverAt(p))
        return;
    Control* target = ControlAt(p);
    const DropHandler& handler = target ? target->OnDragDrop : Events.DragDrop;
    if (handler)
        handler(DragEvent{target, dragSource_, p});
}

void Surface::EndDrag()
{
    dragging_ = false;
    dragSource_ = nullptr;
    setCursor(Qt::ArrowCursor);
}

void Surface::mouseReleaseEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    if (dragging_) {
        DropAt(pointer_);
        EndDrag();
        return;
    }
    dragSource_ = nullptr;
    if (event->button() != Qt::LeftButton)
        return;
    const bool onCanvas = OnCanvas(pointer_);
    GraphicControl* under = onCanvas ? GraphicAt(pointer_) : nullptr;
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
        GraphicControl* under = GraphicAt(help->pos());
        if (under && under->ShowHint && !under->Hint().isEmpty())
            QToolTip::showText(help->globalPos(), under->Hint(), this, under->Bounds());
        else
            QToolTip::hideText();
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
        if (watched == first && first->window() == window()) {
            auto* key = static_cast<QKeyEvent*>(event);
            Events.KeyDown(key->key(), key->modifiers());
            if (Events.KeyCommand && Events.KeyCommand(*key))
                return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace toolkit
