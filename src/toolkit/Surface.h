#pragma once

#include "toolkit/Canvas.h"
#include "toolkit/Control.h"
#include "toolkit/Resampler.h"

#include <QKeyEvent>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

class GraphicControl;
class WindowedControl;

// The window's client area: one canvas the program owns pixel by pixel. Graphic controls are
// drawn into it in stacking order; real widgets (buttons, memo) live above it as children.
// It routes the mouse to the graphic controls, runs their automatic drag, and lets the
// window see every key press before the focused widget does.
//
// The table keeps its size in table units whatever the window's size: it is shown at the
// largest factor that fits, centred, the rest filled with Color. The canvas holds the next
// whole scale's pixels (at most MaxScale); between whole scales it is reduced smoothly for
// the screen. Everything the program sees (pointer, bounds, rectangles) is in table units.
class Surface : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxScale = 3;

    explicit Surface(QSize tableSize, QWidget* parent = nullptr);
    ~Surface() override;

    QColor Color = QColor(0, 128, 128);

    Canvas& WindowCanvas() { return canvas_; }
    // The table's size in table units.
    QSize ClientSize() const { return tableSize_; }
    // Widget pixels per table unit.
    qreal Factor() const { return factor_; }
    // The canvas's whole scale: its pixels per table unit.
    int Scale() const { return canvas_.Scale(); }

    // Table units to widget coordinates and back.
    QRect WidgetRect(const QRect& table) const;
    QPoint WidgetPoint(QPoint table) const;
    QPoint TablePoint(QPointF widget) const;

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
    void AddWindowed(WindowedControl* control, QWidget* widget);

    // Marks a rectangle for repainting when the event loop gets to it.
    void Invalidate(const QRect& r);
    // Paint handler clipped to r, then the graphic controls over it, then onto the screen.
    void RepaintNow(const QRect& r);
    void RepaintAll() { RepaintNow(QRect(QPoint(0, 0), ClientSize())); }
    // Repaints everything invalidated so far, now.
    void UpdateNow();
    // Puts what the canvas holds in r on the screen now, without painting anything.
    void ShowNow(const QRect& r);

    // The pointer in table units, as of the latest mouse event.
    QPoint Pointer() const { return pointer_; }
    // What takes the pointer at a table point: a widget above the canvas, or a graphic control.
    Control* ControlAt(QPoint p) const;

    // The window's own events.
    struct WindowEvents {
        std::function<void(Canvas&)> Paint;
        std::function<void()> Click;      // on the bare window
        std::function<void()> MouseMove;  // over the bare window, no button held
        std::function<void()> Activate;
        // Before the focused widget sees the key: true uses the key up, so that the widget
        // does not also act on it (a button moves the focus on an arrow key).
        std::function<bool(const QKeyEvent&)> KeyDown;
        DragOverHandler DragOver;
        DropHandler DragDrop;
        // The canvas was made anew for another whole scale and holds nothing yet: pictures
        // made for the old scale are to be replaced, and the table drawn again.
        std::function<void()> ScaleChanged;
    } Events;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Fits the table to the widget's size; a new whole scale makes a new canvas.
    void Relayout();
    // The screen pixels that show a rectangle of the table, as widget coordinates.
    QRect ScreenArea(const QRect& table) const;
    // Brings the reduced picture up to date with what the canvas holds.
    void Reduce();
    bool Reduced() const { return !resampler_.Target().isEmpty(); }
    // Whether a widget point shows the canvas: inside the table, not under a widget above it.
    bool OnCanvas(QPoint widget) const;
    Control* ControlAtWidget(QPoint widget) const;
    GraphicControl* GraphicAt(QPoint p) const;
    void Render(const QRect& r);
    void RenderPending();
    bool DragOverAt(QPoint widget);
    void DropAt(QPoint widget);
    void EndDrag();

    QSize tableSize_;
    QImage image_;
    Canvas canvas_;
    qreal factor_ = 1;
    QPoint origin_;          // the table's top-left corner in the widget
    QImage screen_;          // the canvas reduced to the screen's pixels, between whole scales
    Resampler resampler_;
    QRegion stale_;          // table areas changed on the canvas since the last reduction
    std::vector<std::unique_ptr<GraphicControl>> graphics_;
    std::vector<std::pair<WindowedControl*, QWidget*>> windowed_;
    QRegion pending_;

    QPoint pointer_;
    Control* pressed_ = nullptr;
    bool pressedOnWindow_ = false;
    QPoint pressPoint_;  // widget coordinates, for the drag distance
    Control* dragSource_ = nullptr;
    bool dragging_ = false;
};

} // namespace toolkit
