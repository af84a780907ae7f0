#pragma once

#include <QObject>
#include <QString>

class QKeyEvent;
class QWidget;

namespace toolkit {
class GraphicControl;
class PushButton;
}

namespace view {

class KeyboardWindow;

// The whole game from the keyboard. A selection moves over the human's hand (Left/Right, or
// 1–8 for a slot) and is framed on the table; Enter plays the selected card on the first
// pile that takes it, Shift with 1–4 on that pile. The card flies there as a computer's card
// does and is put down by the same rule as a dropped one; a card no pile takes stays where it
// is; Space does as Enter, unless the player went to a button by Tab, which then takes both.
// V buys the start, E sells it, P passes, H shows the hint and selects its card. What a key
// cannot do is said.
// The frame shows only after a key has asked for it and hides while the mouse is in use.
class KeyboardPlay : public QObject {
public:
    explicit KeyboardPlay(KeyboardWindow& form);
    ~KeyboardPlay() override;

    // A key press seen before the focused control; true when the key was used here.
    bool OnKey(const QKeyEvent& key);

    // Follows the table after every change: the selection leaves played slots, the frame
    // stands around the selected card, the buttons' tooltips name their keys.
    void Sync();

    // Holds the keyboard's focus while the hand is played from the keys, so that no key
    // meant for a card reaches a button; it lies over the hand and lets the pointer through.
    QWidget& Hand() const { return *hand_; }

    // The hand slot selected, 0 when the hand holds no card; and whether the frame shows it.
    int Slot() const { return slot_; }
    bool Shown() const;

    // The keys of the auction and pass buttons, as their tooltips name them.
    static QString BuyKey();
    static QString SellKey();
    static QString PassKey();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Select(int slot);
    void Step(int direction);
    void Play(int pile);
    void Hint();
    void Press(toolkit::PushButton& button);

    KeyboardWindow& form_;
    toolkit::GraphicControl* frame_;
    QWidget* hand_;
    int slot_ = 1;
    bool asked_ = false;  // a key asked for the selection since the mouse was last used
    bool tipShown_ = false;  // a button's hint shown by its key
    bool tabbing_ = false;   // the key being handled is Tab: it moves the focus for the player
    bool buttonByKeys_ = false;  // the focus is on a control the player went to by Tab
};

} // namespace view
