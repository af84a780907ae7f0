#pragma once

#include <QCursor>
#include <QRect>
#include <QString>

#include <functional>

namespace toolkit {

class Control;

struct DragEvent {
    Control* Sender = nullptr;  // what lies under the pointer; null for the bare window
    Control* Source = nullptr;  // what is being dragged
    QPoint Position;            // pointer in window client coordinates
};

using DragOverHandler = std::function<void(const DragEvent&, bool& accept)>;
using DropHandler = std::function<void(const DragEvent&)>;
using ClickHandler = std::function<void(Control&)>;
using MouseDownHandler = std::function<void(Control&, Qt::MouseButton, Qt::KeyboardModifiers, QPoint)>;

// What every control of the window has, drawn by us or a real widget.
class Control {
public:
    explicit Control(QString name) : name_(std::move(name)) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& Name() const { return name_; }

    virtual QRect Bounds() const = 0;
    virtual void SetBounds(const QRect& bounds) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool IsImage() const { return false; }

    int Left() const { return Bounds().left(); }
    int Top() const { return Bounds().top(); }
    int Width() const { return Bounds().width(); }
    int Height() const { return Bounds().height(); }
    void SetLeft(int v) { SetBounds(QRect(v, Top(), Width(), Height())); }
    void SetTop(int v) { SetBounds(QRect(Left(), v, Width(), Height())); }
    void SetWidth(int v) { SetBounds(QRect(Left(), Top(), v, Height())); }
    void SetHeight(int v) { SetBounds(QRect(Left(), Top(), Width(), v)); }
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }

    // Game data carried by the control.
    int Tag = 0;
    virtual QString Hint() const { return hint_; }
    virtual void SetHint(const QString& hint) { hint_ = hint; }
    bool ShowHint = false;  // the hint appears as a tooltip

    Qt::CursorShape Cursor = Qt::ArrowCursor;
    Qt::CursorShape DragCursor = Qt::PointingHandCursor;
    bool AutomaticDrag = false;  // pressing and moving the mouse drags the control

    ClickHandler OnClick;
    MouseDownHandler OnMouseDown;
    DragOverHandler OnDragOver;
    DropHandler OnDragDrop;

private:
    QString name_;
    QString hint_;
};

} // namespace toolkit
