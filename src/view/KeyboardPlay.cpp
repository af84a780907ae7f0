#include "view/KeyboardPlay.h"

#include "game/Auction.h"
#include "game/Piles.h"
#include "toolkit/GraphicControl.h"
#include "toolkit/PushButton.h"
#include "toolkit/Surface.h"
#include "view/CardFlight.h"
#include "view/CardPictures.h"
#include "view/FlightWindow.h"
#include "view/HumanHand.h"
#include "view/HelpAndHint.h"
#include "view/KeyboardWindow.h"
#include "view/TableNarration.h"
#include "view/TablePainting.h"

#include <QCoreApplication>
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QToolTip>

namespace view {

namespace {

// Around the selected card, over its neighbours, so its whole outline shows even where the
// next card covers it: a gold band three units wide with a black edge outside it.
class SelectionFrame : public toolkit::GraphicControl {
public:
    SelectionFrame(toolkit::Surface& surface, QString name, const QRect& bounds, bool visible)
        : GraphicControl(surface, std::move(name), bounds, visible)
    {
        TakesPointer = false;
    }

    static QRect Around(int slot)
    {
        const int left = HandSlotLeft(slot);
        return toolkit::Span(left - 4, HandTop - 4, left + HandCardWidth + 4, HandTop + HandCardHeight + 4);
    }

    void Paint(toolkit::Canvas& canvas) const override
    {
        const QRect r = Bounds();
        canvas.Brush = Qt::black;
        canvas.FrameRect(r);
        canvas.Brush = QColor(255, 204, 0);
        for (int inset = 1; inset <= 3; ++inset)
            canvas.FrameRect(r.adjusted(inset, inset, -inset, -inset));
    }
};

// The physical key 1..8 of the top row, whatever the layout prints on it, or a digit key
// of any kind (the keypad, a layout whose top row types digits). With Shift held most
// layouts type a sign there ('!' on one, '\'' on another), so the key's place counts:
// xkb numbers the top row's 1..8 as 10..17 under both X11 and Wayland.
int DigitOf(const QKeyEvent& key)
{
    if (key.key() >= Qt::Key_1 && key.key() <= Qt::Key_8)
        return key.key() - Qt::Key_0;
    const quint32 code = key.nativeScanCode();
    if (code >= 10 && code <= 17)
        return static_cast<int>(code) - 9;
    return 0;
}

QString KeyHint(const QString& key)
{
    return QCoreApplication::translate("KeyboardPlay", "Billentyű: %1").arg(key);
}

} // namespace

KeyboardPlay::KeyboardPlay(KeyboardWindow& form)
    : form_(form),
      frame_(form.Table().AddGraphic<SelectionFrame>(QStringLiteral("Selection"), SelectionFrame::Around(1), false)),
      hand_(new QWidget(&form.Table()))
{
    hand_->setObjectName(QStringLiteral("Hand"));
    hand_->setFocusPolicy(Qt::TabFocus);
    hand_->setAttribute(Qt::WA_TransparentForMouseEvents);
    hand_->hide();
    qApp->installEventFilter(this);
    // Only a button the player went to by Tab keeps Space and Enter: one the mouse clicked,
    // or one the focus fell to when the button before it hid, hands them back to the hand.
    QObject::connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        buttonByKeys_ = tabbing_ && now != nullptr && now != hand_ && now->window() == &form_.Table();
    });
}

KeyboardPlay::~KeyboardPlay()
{
    qApp->removeEventFilter(this);
}

QString KeyboardPlay::BuyKey() { return QStringLiteral("V"); }
QString KeyboardPlay::SellKey() { return QStringLiteral("E"); }
QString KeyboardPlay::PassKey() { return QStringLiteral("P"); }

bool KeyboardPlay::Shown() const
{
    const kebda::GameState& s = form_.State();
    return asked_ && s.PaintMode == kebda::PaintTable && form_.Model().HandsInRow && slot_ != 0 && s.Hands[1][slot_] != 0
           && form_.Model().HandVisible[slot_] && !s.Flying;
}

void KeyboardPlay::Sync()
{
    const kebda::HandRow& hand = form_.State().Hands[1];
    if (slot_ == 0 || hand[slot_] == 0) {
        // The nearest card still held, looking right first, as the gap closes from there.
        const int from = slot_ == 0 ? 1 : slot_;
        slot_ = 0;
        for (int distance = 0; distance < 8 && slot_ == 0; ++distance) {
            if (from + distance <= 8 && hand[from + distance] != 0)
                slot_ = from + distance;
            else if (from - distance >= 1 && hand[from - distance] != 0)
                slot_ = from - distance;
        }
    }
    if (slot_ != 0)
        frame_->SetBounds(SelectionFrame::Around(slot_));
    frame_->SetVisible(Shown());
    const kebda::GameState& s = form_.State();
    hand_->setGeometry(form_.Table().WidgetRect(toolkit::Span(HandSlotLeft(1), HandTop, HandSlotLeft(8) + HandCardWidth,
                                                              HandTop + HandCardHeight)));
    hand_->setVisible(s.PaintMode == kebda::PaintTable && form_.Model().HandsInRow);
    // While the hand is on the table, the keys are its own unless the player went elsewhere
    // by keys: no click leaves a button behind to catch the next Space.
    QWidget* focus = form_.Table().focusWidget();
    if (hand_->isVisible() && focus != hand_ && focus != &form_.MemoControl() && !buttonByKeys_)
        hand_->setFocus(Qt::OtherFocusReason);

    form_.OfferButton(1)->SetKeyHint(KeyHint(BuyKey()));
    form_.PassControl().SetKeyHint(KeyHint(kebda::PassSells(form_.State()) ? SellKey() : PassKey()));
}

bool KeyboardPlay::OnKey(const QKeyEvent& key)
{
    // A hint one of these keys brought up lies over the hand: the next key takes it away.
    if (tipShown_) {
        QToolTip::hideText();
        tipShown_ = false;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    tabbing_ = modifiers == Qt::NoModifier && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab);
    const kebda::GameState& s = form_.State();
    if (s.Flying || s.PaintMode != kebda::PaintTable)
        return false;
    // Text typed into the memo stays text; it must not pass or sell.
    if (QApplication::focusWidget() == &form_.MemoControl())
        return false;
    const Qt::KeyboardModifiers held = key.modifiers() & ~Qt::KeypadModifier;
    const bool plain = held == Qt::NoModifier;
    const int digit = DigitOf(key);

    // What would act for the human says so, in the same words for every key, while it is not
    // the human's move; the auction's keys act while the start is still for sale.
    const bool humansMove = s.Turn == 1 && !s.GameOver;
    const bool auction = s.Turn == 0 && !s.GameOver;
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (plain && (key.key() == Qt::Key_Left || key.key() == Qt::Key_Right)) {
        Step(key.key() == Qt::Key_Left ? -1 : 1);
    } else if (plain && digit != 0) {
        Select(digit);
    } else if (plain && (enter || key.key() == Qt::Key_Space) && buttonByKeys_ && QApplication::focusWidget() != hand_) {
        // A button the player went to by Tab: Space is its own key, Enter presses it too.
        auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (!enter || !button)
            return false;
        button->click();
    } else if ((held == Qt::ShiftModifier && digit >= 1 && digit <= 4) || (plain && (enter || key.key() == Qt::Key_Space))) {
        if (humansMove)
            Play(held == Qt::ShiftModifier ? digit : 0);
        else
            form_.Tell(NotYourMoveText());
    } else if (plain && key.key() == Qt::Key_H) {
        if (humansMove)
            Hint();
        else
            form_.Tell(NotYourMoveText());
    } else if (plain && (key.key() == Qt::Key_V || key.key() == Qt::Key_E || key.key() == Qt::Key_P)) {
        toolkit::PushButton& button = key.key() == Qt::Key_V ? *form_.OfferButton(1) : form_.PassControl();
        // E only sells and P never does, so a pass can never give the start away.
        const bool fits = key.key() == Qt::Key_V || kebda::PassSells(s) == (key.key() == Qt::Key_E);
        if (fits && button.Visible() && button.isEnabled())
            Press(button);
        else if (!humansMove && !auction)
            form_.Tell(NotYourMoveText());
    } else {
        return false;
    }
    return true;
}

// The first key shows where the selection is; later ones move it.
void KeyboardPlay::Step(int direction)
{
    if (Shown()) {
        for (int slot = slot_ + direction; slot >= 1 && slot <= 8; slot += direction) {
            if (form_.State().Hands[1][slot] != 0) {
                slot_ = slot;
                break;
            }
        }
    }
    asked_ = true;
    form_.NameSelection();
    form_.Refresh();
}

void KeyboardPlay::Select(int slot)
{
    if (form_.State().Hands[1][slot] != 0) {
        slot_ = slot;
        // Said even where the selection stays: every digit names its card.
        form_.NameSelection();
    } else
        form_.Tell(EmptySlotText(slot));
    asked_ = true;
    form_.Refresh();
}

// Only a card the player has seen selected is played: with the frame hidden, the key shows it.
void KeyboardPlay::Play(int pile)
{
    if (!Shown()) {
        asked_ = true;
        form_.NameSelection();
        form_.Refresh();
        return;
    }
    kebda::GameState& s = form_.State();
    kebda::Board& b = form_.Model();
    const int slot = slot_;
    int target = 0;
    for (int p = pile == 0 ? 1 : pile; p <= (pile == 0 ? 4 : pile) && target == 0; ++p)
        if (kebda::PileTakes(s, b, p, slot))
            target = p;
    if (target == 0) {
        form_.Tell(pile == 0 ? NoPileTakesText(b.HandTag[slot]) : RefusalText(s, pile));
        return;
    }

    // As a drag does at its start: the hint goes, the card leaves the hand.
    b.HintHandVisible = false;
    b.HandVisible[slot] = false;
    form_.Refresh();
    FlightWindow& flight = form_.Flight();
    GetCard(flight.Cards(), b.HandTag[slot], flight.FlyingCard());
    FlyWorkBitmap(flight, HandTop, HandSlotLeft(slot), s.PilePos[target].Top, s.PilePos[target].Left);
    kebda::PutDown(s, b, form_.Rules(), target, slot);
    form_.Refresh();
}

void KeyboardPlay::Hint()
{
    // The hint captures the table for a drag to come; the frame must not be in that picture.
    const int shownBefore = Shown() ? slot_ : 0;
    asked_ = false;
    form_.Refresh();
    const int slot = HelpRightClick(form_.Hints(), Qt::RightButton);
    if (slot != 0)
        slot_ = slot;
    else if (form_.State().Turn == 1 && !form_.State().FirstDeal)
        form_.Tell(HintToPassText());
    // A selection that does not move is not heard again: the hint names its card itself.
    if (slot != 0 && slot == shownBefore)
        form_.Tell(HintText(form_.State().Hands[1][slot]));
    else if (slot != 0)
        form_.NameSelection();
    asked_ = true;
    form_.Refresh();
}

// The button's own click, with its hint shown where a pointer would have shown it.
void KeyboardPlay::Press(toolkit::PushButton& button)
{
    const QString hint = button.Hint();
    const QRect place = button.geometry();
    button.click();
    QToolTip::showText(form_.Table().mapToGlobal(place.bottomLeft()), hint, &form_.Table(), place);
    tipShown_ = true;
}

bool KeyboardPlay::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress)
        tabbing_ = false;
    if (asked_ && event->type() == QEvent::MouseButtonPress && watched->isWidgetType()
        && static_cast<QWidget*>(watched)->window() == &form_.Table()) {
        // Before the press reaches the table: a drag's snapshot must not hold the frame.
        asked_ = false;
        Sync();
        form_.Table().UpdateNow();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace view
