#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"

#include <QKeyEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class GraphicControl;

// The window's client area: one canvas the program owns pixel by pixel. Graphic controls are
// drawn into it in stacking order; real widgets (buttons, memo) live above it as children.
// It routes the mouse to the graphic controls, runs their automatic drag, and lets the
// window see every key press before the focused widget does.
class Surface : public QWidget {
    Q_OBJECT

public:
    explicit Surface(QSize clientSize, QWidget* parent = nullptr);
    ~Surface() override;

    QColor Color = QColor(0, 128, 128);

    Canvas& WindowCanvas() { return canvas_; }
    QSize ClientSize() const { return image_.size(); }

    // Graphic controls in stacking order, the first added lies lowest.
    template <typename T>
    T* AddGraphic(const QString& name, const QRect& bounds, bool visible)
    {
        auto control = std::make_unique<T>(*this, name, bounds, visible);
        T* raw = control.get();
        graphics_.push_back(std::move(control));
        Invalidate(bounds);
        return raw;
    }
    const std::vector<std::unique_ptr<GraphicControl>>& Graphics() const { return graphics_; }
    void BringToFront(GraphicControl* control);
    // Buttons and the memo take part in drag routing through this.
    void AddWindowed(Control* control, QWidget* widget);

    // Marks a rectangle for repainting when the event loop gets to it.
    void Invalidate(const QRect& r);
    // Paint handler clipped to r, then the graphic controls over it, then onto the screen.
    void RepaintNow(const QRect& r);
    void RepaintAll() { RepaintNow(QRect(QPoint(0, 0), ClientSize())); }
    // Repaints everything invalidated so far, now.
    void UpdateNow();
    // Puts what the canvas holds in r on the screen now, without painting anything.
    void ShowNow(const QRect& r);

    // The pointer in client coordinates, as of the latest mouse event.
    QPoint Pointer() const { return pointer_; }
    Control* ControlAt(QPoint p) const;

    // The window's own events.
    struct WindowEvents {
        std::function<void(Canvas&)> Paint;
        std::function<void()> Click;      // on the bare window
        std::function<void()> MouseMove;  // over the bare window, no button held
        std::function<void()> Activate;
        std::function<void(int key, Qt::KeyboardModifiers)> KeyDown;  // before the focused widget
        // After KeyDown, still before the focused widget: true uses the key up, so that
        // widget does not act on it as well (a button moves the focus on an arrow key).
        std::function<bool(const QKeyEvent&)> KeyCommand;
        DragOverHandler DragOver;
        DropHandler DragDrop;
    } Events;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Whether p lies in the window and shows the canvas, not a widget above it.
    bool OnCanvas(QPoint p) const;
    GraphicControl* GraphicAt(QPoint p) const;
    void Render(const QRect& r);
    void RenderPending();
    bool DragOverAt(QPoint p);
    void DropAt(QPoint p);
    void EndDrag();

    QImage image_;
    Canvas canvas_;
    std::vector<std::unique_ptr<GraphicControl>> graphics_;
    std::vector<std::pair<Control*, QWidget*>> windowed_;
    QRegion pending_;

    QPoint pointer_;
    Control* pressed_ = nullptr;
    bool pressedOnWindow_ = false;
    QPoint pressPoint_;
    Control* dragSource_ = nullptr;
    bool dragging_ = false;
};

} // namespace toolkit
