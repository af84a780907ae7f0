#include "view/CardFlight.h"

#include "game/Cards.h"
#include "toolkit/Surface.h"
#include "view/FlightWindow.h"
#include "view/TablePainting.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QThread>

#include <memory>

namespace view {

namespace {

// Flying stays true exactly as long as the flight, however the flight ends.
class FlyingFlag {
public:
    explicit FlyingFlag(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlyingFlag() { flag_ = was_; }
    FlyingFlag(const FlyingFlag&) = delete;
    FlyingFlag& operator=(const FlyingFlag&) = delete;

private:
    bool& flag_;
    bool was_;
};

// While a card flies the window keeps answering the window system and screen readers, but
// what the player presses or clicks meanwhile does nothing, as the help says; only a new
// deal asked for (F2, F12) is kept, for when the card is down.
class InputDropped : public QObject {
public:
    InputDropped() { QCoreApplication::instance()->installEventFilter(this); }
    ~InputDropped() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        // To whatever has the focus by then, as keys go.
        QObject* target = QApplication::focusWidget() ? QApplication::focusWidget() : newDealTarget_.data();
        if (newDeal_ && target)
            QCoreApplication::postEvent(target, newDeal_.release());
    }
    InputDropped(const InputDropped&) = delete;
    InputDropped& operator=(const InputDropped&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_F2 || key == Qt::Key_F12) && !newDeal_) {
                const auto* press = static_cast<QKeyEvent*>(event);
                // A fresh event: a copy would carry the posted mark of the one it copies.
                newDeal_ = std::make_unique<QKeyEvent>(QEvent::KeyPress, key, press->modifiers(), press->nativeScanCode(),
                                                       press->nativeVirtualKey(), press->nativeModifiers(), press->text());
                newDealTarget_ = watched;
            }
            return true;
        }
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
            return true;
        default:
            return false;
        }
    }

private:
    std::unique_ptr<QKeyEvent> newDeal_;
    QPointer<QObject> newDealTarget_;
};

// Serves the events that came since the last frame, then sleeps out the frame's pace. The
// game's timer waits: a tick must not move the table under a flying card.
void NextFrame(unsigned long pace)
{
    QElapsedTimer frame;
    frame.start();
    QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers);
    const qint64 left = static_cast<qint64>(pace) - frame.nsecsElapsed() / 1000;
    if (left > 0)
        QThread::usleep(static_cast<unsigned long>(left));
}

kebda::Rect FanSlot(const kebda::FanLayout& fan, int k)
{
    const int top = fan.Top + (k - 1) * fan.Step;
    return {fan.Left, top, fan.Left + 40, top + 65};
}

// The slot the card leaves shows it played: shaded in the open view, a small face in the
// closed one. The side fans overlap, so the cards below it are drawn again.
void MarkOrigin(FlightWindow& form, toolkit::Canvas& canvas, const kebda::Rect& origin, int card, const kebda::HandRow& hand)
{
    const kebda::GameState& s = form.State();
    const bool sideFan = s.Turn == 2 || s.Turn == 4;
    if (s.OpenCards) {
        DrawCard(form.Cards(), canvas, card + kebda::ShadedMark, origin);
        if (sideFan) {
            for (int k = 1; k <= 8; ++k) {
                const int code = hand[k] == card ? card + kebda::ShadedMark : s.DealtHands[s.Turn][k];
                DrawCard(form.Cards(), canvas, code, FanSlot(kebda::HandLayout[s.Turn], k));
            }
        }
    } else {
        canvas.StretchDraw(ToQRect(origin), form.FlyingCard());
        canvas.Brush = Qt::black;
        canvas.FrameRect(ToQRect(origin));
        if (sideFan) {
            const int n = s.CardsLeft[s.Turn];
            for (int k = 10 - n; k <= 8; ++k)
                DrawCard(form.Cards(), canvas, kebda::CardBack, FanSlot(kebda::HandLayout[s.Turn], k));
        }
    }
}

} // namespace

void FlightFrame(toolkit::Canvas& canvas, const QImage& back, const QImage& card, int& x, int& y, int toTop, int toLeft)
{
    auto restore = [&](const QRect& r) { canvas.CopyRect(r, back, r); };
    const int x0 = x;
    const int y0 = y;
    if (y0 < toTop) {
        restore(toolkit::Span(x0 - 1, y0, x0 + 81, y0 + 1));
        y = y0 + 1;
    } else if (y0 > toTop) {
        restore(toolkit::Span(x0 - 1, y0 + 130, x0 + 81, y0 + 131));
        y = y0 - 1;
    }
    if (x0 < toLeft) {
        restore(toolkit::Span(x0 - 1, y0, x0, y0 + 131));
        x = x0 + 1;
    } else if (x0 > toLeft) {
        restore(toolkit::Span(x0 + 79, y0, x0 + 80, y0 + 131));
        x = x0 - 1;
    }
    canvas.Draw(x, y, card, false);
}

int FlyCard(FlightWindow& form, int fromTop, int fromLeft, int toTop, int toLeft, int card, const kebda::HandRow& hand)
{
    FlyingFlag flying(form.State().Flying);
    toolkit::Canvas& canvas = form.Table().WindowCanvas();
    GetCard(form.Cards(), card, form.FlyingCard());

    const kebda::Rect origin{fromLeft, fromTop, fromLeft + 40, fromTop + 65};
    MarkOrigin(form, canvas, origin, card, hand);
    form.Table().ShowNow(QRect(QPoint(0, 0), form.Table().ClientSize()));
    return FlyWorkBitmap(form, fromTop, fromLeft, toTop, toLeft);
}

int FlyWorkBitmap(FlightWindow& form, int fromTop, int fromLeft, int toTop, int toLeft)
{
    FlyingFlag flying(form.State().Flying);
    toolkit::Surface& table = form.Table();
    toolkit::Canvas& canvas = table.WindowCanvas();
    canvas.Mode = toolkit::CopyMode::Plain;
    form.Snapshot() = canvas.Image().copy();
    const QImage& back = form.Snapshot();
    const QImage& card = form.FlyingCard();
    const unsigned long pace = form.FlightPace();
    const InputDropped dropped;
    const qreal factor = table.Factor();

    int x = fromLeft;
    int y = fromTop;
    int frames = 0;
    while (y != toTop || x != toLeft) {
        const int x0 = x;
        const int y0 = y;
        FlightFrame(canvas, back, card, x, y, toTop, toLeft);
        ++frames;
        table.ShowNow(QRect(std::min(x, x0) - 1, std::min(y, y0), 83, 132));
        NextFrame(pace);
        // A window resized meanwhile has another scale: the table is drawn anew once the card is down.
        if (table.Factor() != factor)
            break;
    }
    const QRect lastColumn = toolkit::Span(toLeft - 1, toTop, toLeft, toTop + 131);
    canvas.CopyRect(lastColumn, back, lastColumn);
    table.ShowNow(lastColumn);
    return frames;
}

} // namespace view
