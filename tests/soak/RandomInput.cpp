/*
 * Drives the game window with a stream of input from a seeded mt19937_64, so one seed replays the
 * same events on the same window state. Next is the only entry: while a mouse button is held it
 * only moves, ticks, types or releases; when the window is minimized it restores it, ticks or lets
 * events catch up; otherwise it either follows the game through Play, with a chance that depends
 * on whose turn it is, or picks a weighted random action through Idle. The held_ fields describe
 * one press from PressAt to Release, and flew_ carries a card move seen by Tick to the following
 * call of Next. Each action returns a line that tells what was done.
 */
#include "RandomInput.h"

#include "app/Form1.h"
#include "game/GameState.h"
#include "view/PlayerPictures.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QTest>

namespace {

// Gives "(12, 40)" for the point (12, 40).
std::string Text(QPoint p) { return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")"; }

std::string ButtonName(Qt::MouseButton button)
{
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
}

// Sum of every seat's cards left; a drop across a tick means a card left a hand.
int CardsHeld(const kebda::GameState& s)
{
    int held = 0;
    for (int left : s.CardsLeft)
        held += left;
    return held;
}

// Where a computer's fan lies: its eight cards, 40 × 65 each, in a column or a row.
QRect FanArea(int seat)
{
    // Seat 3 lies in a row: with a Step of 15 it is 7 × 15 + 40 = 145 wide; the other seats are a
    // column that tall.
    const kebda::FanLayout& fan = kebda::HandLayout[seat];
    return seat == 3 ? QRect(fan.Left, fan.Top, 7 * fan.Step + 40, 65) : QRect(fan.Left, fan.Top, 40, 7 * fan.Step + 65);
}

} // namespace

RandomInput::RandomInput(TForm1& form, std::uint64_t seed, QStringList pictures)
    : form_(form), random_(seed), pictures_(std::move(pictures))
{
}

RandomInput::~RandomInput()
{
    // QTest remembers held buttons across windows.
    if (held_)
        QTest::mouseRelease(held_, heldButton_, {}, Local(held_, heldAt_));
}

InputEvent RandomInput::Next()
{
    // flew_ is cleared on every call, so only the event right after the card move sees it.
    const bool afterFlight = flew_;
    flew_ = false;
    // Nothing else happens until the held button is released.
    if (held_)
        return WhileHolding();
    if (form_.isMinimized()) {
        if (Chance(60)) {
            form_.showNormal();
            return {"restores the window"};
        }
        // A stopped timer is never ticked.
        return form_.GoTimer.Enabled() && Chance(75) ? Tick() : CatchUp();
    }
    // New deals right after a card has moved, 2 in 100 times.
    if (afterFlight && Chance(2))
        return NewDeal();
    if (Chance(PlayChance()))
        return Play();
    return Idle();
}

// How often the person follows the game: often on their move, now and then between deals.
int RandomInput::PlayChance() const
{
    // 10 between deals; 60 on seat 0's or seat 1's turn; 0 otherwise, so only Idle acts while
    // other seats play.
    if (!form_.GoTimer.Enabled())
        return 10;
    return form_.S.Turn == 0 || form_.S.Turn == 1 ? 60 : 0;
}

// What a person who follows the game does: answer the auction, ask for the hint, then play
// the card it points at, or pass where it points at the pass button; after a deal, look at
// the computers' cards and deal again.
InputEvent RandomInput::Play()
{
    if (!form_.GoTimer.Enabled()) {
        // Only after the first deal and while the hands are still hidden, half the time, on a fan
        // of seat 2, 3 or 4.
        if (!form_.S.FirstDeal && !form_.S.HandsRevealed && Chance(50)) {
            const int seat = 2 + Below(3);
            return ClickAt(Inside(FanArea(seat)), Qt::LeftButton, "the fan of seat " + std::to_string(seat));
        }
        return NewDeal();
    }
    // Some follow it from the keyboard alone.
    const bool byKeys = Chance(40);
    if (form_.S.Turn == 0) {
        // SL1 only when it shows; otherwise, or half the time, PASS.
        toolkit::PushButton* answer = form_.SL1->isVisible() && Chance(50) ? form_.SL1 : form_.PASS;
        if (byKeys)
            return TypeKey(answer == form_.SL1 ? Qt::Key_V : Qt::Key_P, {});
        return ClickAt(Inside(answer->Bounds()), Qt::LeftButton, answer->Name().toStdString());
    }
    // While StartCard is still NoStartCard, 30 in 100 times.
    if (form_.S.StartCard == kebda::NoStartCard && Chance(30)) {
        if (byKeys)
            return TypeKey(Qt::Key_E, {});
        // Sells the start: to one bidder, or to the best through PASS.
        toolkit::PushButton* sale = form_.OfferButton(1 + Below(4));
        // SL1 and hidden offer buttons are replaced by PASS.
        if (sale == form_.SL1 || !sale->isVisible())
            sale = form_.PASS;
        return ClickAt(Inside(sale->Bounds()), Qt::LeftButton, sale->Name().toStdString());
    }
    // The hint has to show before its position can be read; it is asked for with a right click.
    if (!form_.B.HintHandVisible) {
        if (byKeys)
            return TypeKey(Qt::Key_H, {});
        return ClickAt(Inside(form_.HelpButton->Bounds()), Qt::RightButton, "HelpButton");
    }
    const kebda::TopLeft hint = form_.B.HintHandPos;
    // A hint placed 20 pixels right of PASS points at the pass button.
    if (hint.Left == form_.PASS->Left() + 20) {
        if (byKeys)
            return TypeKey(Qt::Key_P, {});
        return ClickAt(Inside(form_.PASS->Bounds()), Qt::LeftButton, "PASS");
    }
    if (byKeys)
        return TypeKey(Chance(80) ? Qt::Key_Return : Qt::Key_Enter, {});
    // The hint stands 74 pixels left of its card's slot: a hint at 166 gives (166 − 74) / 46 = 2,
    // and PressOnCard(2) presses at 156 to 201.
    return PressOnCard((hint.Left - 74) / 46);
}

InputEvent RandomInput::Idle()
{
    // Out of 1000: 350 ticks, 250 clicks, 120 presses, 80 hovers, 120 keys, 35 pictures, 2 new
    // deals, 13 help closings and 30 catch-ups.
    const int roll = Below(1000);
    if (roll < 350)
        return Tick();
    if (roll < 600)
        return Click();
    if (roll < 720)
        return Press();
    if (roll < 800)
        return Hover();
    if (roll < 920)
        return Key();
    if (roll < 955)
        return ChoosePicture(1 + Below(4));
    if (roll < 957)
        return NewDeal();
    if (roll < 970)
        return CloseHelp();
    return CatchUp();
}

InputEvent RandomInput::WhileHolding()
{
    // A used-up drag or a minimized window ends the press.
    if (movesLeft_ == 0 || form_.isMinimized())
        return Release();
    // Out of 100: 80 moves, 8 ticks, 7 keys and 5 early releases.
    const int roll = Below(100);
    if (roll < 80)
        return MoveHeld();
    if (roll < 88)
        return Tick();
    if (roll < 95)
        return Key();
    return Release();
}

InputEvent RandomInput::Tick()
{
    // The timer fires only while it runs.
    if (!form_.GoTimer.Enabled())
        return held_ ? MoveHeld() : Click();
    const int turn = form_.S.Turn;
    const int heldBefore = CardsHeld(form_.S);
    // Runs the timer's handler directly, as one firing would.
    form_.GoTimerOn();
    flew_ = CardsHeld(form_.S) < heldBefore;
    return {"timer tick with Turn " + std::to_string(turn), true};
}

InputEvent RandomInput::Click()
{
    std::string name = "the table";
    // SomeControl names the control it picks; a random point keeps "the table".
    const QPoint at = Chance(25) ? AnyPoint() : Inside(SomeControl(name));
    const int roll = Below(100);
    // 75 left, 20 right, 5 middle.
    Qt::MouseButton button = roll < 75 ? Qt::LeftButton : roll < 95 ? Qt::RightButton : Qt::MiddleButton;
    if (name == "HelpButton")
        button = Chance(50) ? Qt::LeftButton : Qt::RightButton;
    if (button == Qt::LeftButton) {
        // A left click on a picture frame would open the modal picture dialog, so it becomes a
        // picture choice.
        if (const int seat = FrameAt(at)) {
            InputEvent event = ChoosePicture(seat);
            event.what = "clicks the frame of seat " + std::to_string(seat) + ", " + event.what;
            return event;
        }
    }
    return ClickAt(at, button, name);
}

InputEvent RandomInput::ClickAt(QPoint at, Qt::MouseButton button, const std::string& name)
{
    QWidget* target = WidgetAt(at);
    // QTest wants the point in the target widget's own coordinates.
    QTest::mouseClick(target, button, SomeModifiers(), Local(target, at));
    return {ButtonName(button) + " click on " + name + " at " + Text(at)};
}

InputEvent RandomInput::Press()
{
    const int roll = Below(100);
    // 75 cards, 10 Arrow1, 7 a score label, 8 the bare table.
    if (roll < 75)
        return PressOnCard(1 + Below(8));
    if (roll < 85)
        return PressAt(Inside(form_.Arrow1->Bounds()), "Arrow1");
    if (roll < 92) {
        const int seat = 1 + Below(4);
        return PressAt(Inside(form_.ScoreLabel(seat)->Bounds()), "PText" + std::to_string(seat));
    }
    // A press and release on a frame would run the picture dialog.
    QPoint at;
    // Draws again until the point is off every frame.
    do {
        at = AnyPoint();
    } while (FrameAt(at) != 0);
    return PressAt(at, "the table");
}

// Somewhere on the part of the card that the next card leaves uncovered.
InputEvent RandomInput::PressOnCard(int slot)
{
    // Slots run 1 to 8: slot 3 covers 202 to 247 and 310 to 440; slot 8, uncovered, is 80 wide.
    const int left = 110 + 46 * (slot - 1);
    return PressAt(Inside(QRect(left, 310, slot == 8 ? 80 : 46, 131)), "H" + std::to_string(slot));
}

InputEvent RandomInput::PressAt(QPoint at, const std::string& name)
{
    // 90 left, 10 right.
    heldButton_ = Chance(90) ? Qt::LeftButton : Qt::RightButton;
    held_ = WidgetAt(at);
    heldAt_ = at;
    // The first move is the one where movesLeft_ still equals movesPlanned_; a press gets 1 to 6
    // moves.
    movesPlanned_ = movesLeft_ = 1 + Below(6);
    // Later moves and the release go to this same widget, as the widget that took the press keeps
    // the mouse.
    QTest::mousePress(held_, heldButton_, SomeModifiers(), Local(held_, at));
    return {ButtonName(heldButton_) + " press on " + name + " at " + Text(at)};
}

InputEvent RandomInput::MoveHeld()
{
    // A hand moves the pointer on from where it pressed; only later moves may jump far.
    if (movesLeft_ == movesPlanned_) {
        // One of the eight directions, times 10 to 14 pixels: (1, −1) times 12 moves 12 right and
        // 12 up.
        QPoint step;
        while (step.isNull())
            step = QPoint(Below(3) - 1, Below(3) - 1);
        heldAt_ += step * (10 + Below(5));
    } else {
        heldAt_ = DragTarget();
    }
    --movesLeft_;
    QTest::mouseMove(held_, Local(held_, heldAt_));
    return {"moves with the " + ButtonName(heldButton_) + " button held to " + Text(heldAt_)};
}

InputEvent RandomInput::Release()
{
    // 85 in 100 releases where the last move ended.
    const QPoint at = Chance(85) ? heldAt_ : DragTarget();
    QTest::mouseRelease(held_, heldButton_, SomeModifiers(), Local(held_, at));
    // Cleared so the destructor does not release again.
    held_ = nullptr;
    return {ButtonName(heldButton_) + " release at " + Text(at)};
}

InputEvent RandomInput::Hover()
{
    // 30 in 100 over the strip around the hand cards.
    const QPoint at = Chance(30) ? Inside(QRect(100, 300, 400, 153)) : AnyPoint();
    QWidget* target = WidgetAt(at);
    const QPoint local = Local(target, at);
    // Sent directly with no buttons, a plain hover.
    QMouseEvent move(QEvent::MouseMove, local, target->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &move);
    return {"pointer moves to " + Text(at)};
}

InputEvent RandomInput::Key()
{
    // F2 and F12 deal anew; they come seldom enough for deals to be played out.
    static const Qt::Key keys[] = {
        Qt::Key_D,     Qt::Key_D,     Qt::Key_D,     Qt::Key_Escape, Qt::Key_F1,    Qt::Key_Space, Qt::Key_Return,
        Qt::Key_Tab,   Qt::Key_A,     Qt::Key_F3,    Qt::Key_F4,     Qt::Key_Left,  Qt::Key_Delete, Qt::Key_Alt,
        Qt::Key_Control, Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter, Qt::Key_H,    Qt::Key_V,     Qt::Key_E,
        Qt::Key_P,     Qt::Key_1,     Qt::Key_2,     Qt::Key_3,      Qt::Key_4,     Qt::Key_5,     Qt::Key_6,
        Qt::Key_7,     Qt::Key_8,     Qt::Key_9,     Qt::Key_0};
    // 8 in 100 a shifted top-row key, 2 in 100 F2 or F12; D is listed three times, so it comes up
    // three times as often as other keys.
    if (Chance(8))
        return PileKey();
    const Qt::Key key = Chance(2) ? (Chance(50) ? Qt::Key_F2 : Qt::Key_F12)
                                  : keys[Below(static_cast<int>(std::size(keys)))];
    Qt::KeyboardModifiers modifiers = SomeModifiers();
    // D gets Alt or Control added 60 in 100 times.
    if (key == Qt::Key_D && Chance(60))
        modifiers |= Chance(50) ? Qt::AltModifier : Qt::ControlModifier;
    return TypeKey(key, modifiers);
}

InputEvent RandomInput::TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = KeyTarget();
    QTest::keyClick(target, key, modifiers);
    // Describes the key as, for example, "key Ctrl+D to" the target's object name.
    return {"key " + QKeySequence(key | modifiers).toString().toStdString() + " to " +
            target->objectName().toStdString()};
}

// Shift with one of the top row's keys 1..5, which types a sign that depends on the layout.
InputEvent RandomInput::PileKey()
{
    static const Qt::Key hungarian[] = {Qt::Key_Apostrophe, Qt::Key_QuoteDbl, Qt::Key_Plus, Qt::Key_Exclam,
                                        Qt::Key_Percent};
    static const Qt::Key english[] = {Qt::Key_Exclam, Qt::Key_At, Qt::Key_NumberSign, Qt::Key_Dollar,
                                      Qt::Key_Percent};
    const int place = Below(5);
    // place picks the same key position in either layout.
    const Qt::Key key = Chance(50) ? hungarian[place] : english[place];
    QWidget* target = KeyTarget();
    // Both layouts' keys at one place share a scan code.
    const auto scanCode = static_cast<quint32>(10 + place);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        // Sent directly with the layout's text, with Shift set.
        QKeyEvent event(type, key, Qt::ShiftModifier, scanCode, 0, 0, QKeySequence(key).toString());
        QCoreApplication::sendEvent(target, &event);
    }
    return {"Shift with the top row's key " + std::to_string(place + 1) + " to " + target->objectName().toStdString()};
}

InputEvent RandomInput::NewDeal()
{
    const int roll = Below(3);
    // With a button held, a key is always used; otherwise one in three new deals is a click on
    // Start.
    if (held_ || roll > 0) {
        const Qt::Key key = roll == 2 ? Qt::Key_F12 : Qt::Key_F2;
        QTest::keyClick(KeyTarget(), key);
        return {std::string("new deal by ") + (key == Qt::Key_F2 ? "F2" : "F12")};
    }
    QTest::mouseClick(form_.Start, Qt::LeftButton);
    return {"new deal by Start"};
}

InputEvent RandomInput::ChoosePicture(int seat)
{
    // The frames take clicks once the first deal has shown them.
    if (!form_.PictureFrame(seat)->Visible())
        return Click();
    // pictures_ must not be empty.
    const QString name = pictures_[Below(static_cast<int>(pictures_.size()))];
    // Makes the choice the picture dialog would make, without opening it.
    view::PictureClick(form_, seat, name);
    return {"chooses picture \"" + QFileInfo(name).fileName().toStdString() + "\" for seat " + std::to_string(seat)};
}

InputEvent RandomInput::CloseHelp()
{
    auto* help = form_.findChild<QDialog*>(QStringLiteral("HelpWindow"));
    // Without a help window showing, lets events catch up instead.
    if (!help || !help->isVisible())
        return CatchUp();
    help->close();
    return {"closes the help"};
}

InputEvent RandomInput::CatchUp()
{
    // Delivers posted events without waiting for the event loop.
    QCoreApplication::sendPostedEvents();
    return {"the event loop catches up"};
}

int RandomInput::Below(int n)
{
    // Uniform over 0 to n − 1; n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(random_);
}

bool RandomInput::Chance(int percent)
{
    // Chance(100) is always true, Chance(0) never.
    return Below(100) < percent;
}

QPoint RandomInput::Inside(const QRect& r)
{
    // max(1, …) gives a zero-width or zero-height rect its top-left edge.
    return {r.left() + Below(std::max(1, r.width())), r.top() + Below(std::max(1, r.height()))};
}

QPoint RandomInput::AnyPoint()
{
    // Any point of the client area, frames and fans included.
    return Inside(QRect(QPoint(0, 0), TForm1::ClientArea));
}

// Mostly on the table: a pile, a button that takes no drop, a small step, or out of the window.
QPoint RandomInput::DragTarget()
{
    // Out of 100: 10 a jitter of up to 4 pixels, 20 a pile, 12 a button, 10 outside the window, 48
    // anywhere inside.
    const int roll = Below(100);
    if (roll < 10)
        return heldAt_ + QPoint(Below(9) - 4, Below(9) - 4);
    if (roll < 30)
        return Inside(form_.PileImage(1 + Below(4))->Bounds());
    if (roll < 42) {
        toolkit::Control* const buttons[] = {form_.Start, form_.SL1, form_.SL2, form_.SL3, form_.SL4, form_.PASS,
                                             form_.HelpButton};
        return Inside(buttons[Below(static_cast<int>(std::size(buttons)))]->Bounds());
    }
    if (roll < 52) {
        const QRect window(QPoint(0, 0), TForm1::ClientArea);
        QPoint outside;
        // Draws within 80 pixels around the window until the point is outside it.
        do {
            outside = Inside(window.adjusted(-80, -80, 80, 80));
        } while (window.contains(outside));
        return outside;
    }
    return AnyPoint();
}

QRect RandomInput::SomeControl(std::string& name)
{
    // Picks 0 to 40 take a control; 41 to 43 take the fans of seats 2 to 4, as pick − 39.
    const int pick = Below(44);
    if (pick >= 41) {
        const int seat = pick - 39;
        name = "the fan of seat " + std::to_string(seat);
        return FanArea(seat);
    }
    toolkit::Control* const controls[] = {
        form_.Start, form_.PASS, form_.SL1, form_.SL2, form_.SL3, form_.SL4, form_.HelpButton, form_.HelpButton,
        form_.HelpButton, form_.DMemo, form_.DM, form_.DP, form_.DT, form_.DZ, form_.H1, form_.H2, form_.H3, form_.H4,
        form_.H5, form_.H6, form_.H7, form_.H8, form_.Arrow1, form_.Arrow2, form_.Arrow3, form_.Arrow4, form_.PText1,
        form_.PText2, form_.PText3, form_.PText4, form_.Smile1, form_.Smile2, form_.Smile3, form_.Smile4,
        form_.KebdaImage, form_.HintHand, form_.PL1, form_.PL2, form_.PL3, form_.PL4, form_.BBS};
    // The count has to match Below(44) and the fan picks above.
    static_assert(std::size(controls) == 41);
    toolkit::Control* control = controls[pick];
    name = control->Name().toStdString();
    return control->Bounds();
}

Qt::KeyboardModifiers RandomInput::SomeModifiers()
{
    Qt::KeyboardModifiers modifiers;
    // 60 in 100 no modifiers; otherwise each is added 40 in 100 times, so the set may still be
    // empty.
    if (Chance(60))
        return modifiers;
    for (Qt::KeyboardModifier m : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        if (Chance(40))
            modifiers |= m;
    return modifiers;
}

int RandomInput::FrameAt(QPoint p) const
{
    // Returns the seat whose frame is under p, or 0.
    const toolkit::Control* under = form_.ControlAt(p);
    for (int seat = 1; seat <= 4; ++seat)
        if (under == form_.PictureFrame(seat))
            return seat;
    return 0;
}

QWidget* RandomInput::WidgetAt(QPoint p)
{
    // The deepest child under the point, or the window itself.
    QWidget* child = form_.childAt(p);
    return child ? child : &form_;
}

// The control with the focus, as the active window would have it: a hidden or disabled one
// has lost it. The window sees every key first, whichever control has it.
QWidget* RandomInput::KeyTarget()
{
    QWidget* focus = form_.focusWidget();
    return focus && focus->isVisible() && focus->isEnabled() ? focus : &form_;
}

QPoint RandomInput::Local(QWidget* widget, QPoint p)
{
    // Points are kept in window coordinates and mapped for each target.
    return widget == &form_ ? p : widget->mapFrom(&form_, p);
}
