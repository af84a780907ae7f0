#pragma once

#include <QPoint>
#include <QRect>
#include <QStringList>

#include <cstdint>
#include <random>
#include <string>

class QWidget;
class TForm1;

// One thing that happened to the window.
struct InputEvent {
    std::string what;
    bool tick = false;  // a tick of the turn timer
};

// Plays a seeded stream of what a person and the clock can do to the game window: clicks on
// every control and on the bare table, drags of the hand cards (and of what else drags) to
// anywhere, keys with any modifiers, ticks of the turn timer, new deals at any moment, and
// picture choices of good and broken files. It never opens a modal dialog: a click on a
// picture frame becomes the dialog's choice of one of `pictures`.
class RandomInput {
public:
    RandomInput(TForm1& form, std::uint64_t seed, QStringList pictures);
    ~RandomInput();

    InputEvent Next();

private:
    int PlayChance() const;
    InputEvent Play();
    InputEvent Idle();
    InputEvent WhileHolding();
    InputEvent Tick();
    InputEvent Click();
    InputEvent ClickAt(QPoint at, Qt::MouseButton button, const std::string& name);
    InputEvent Press();
    InputEvent PressOnCard(int slot);
    InputEvent PressAt(QPoint at, const std::string& name);
    InputEvent MoveHeld();
    InputEvent Release();
    InputEvent Hover();
    InputEvent Key();
    InputEvent TypeKey(Qt::Key key, Qt::KeyboardModifiers modifiers);
    InputEvent PileKey();
    InputEvent NewDeal();
    InputEvent ChoosePicture(int seat);
    InputEvent CloseHelp();
    InputEvent CatchUp();

    int Below(int n);
    bool Chance(int percent);
    QPoint Inside(const QRect& r);
    QPoint AnyPoint();
    QPoint DragTarget();
    QRect SomeControl(std::string& name);
    Qt::KeyboardModifiers SomeModifiers();
    int FrameAt(QPoint p) const;
    QWidget* WidgetAt(QPoint p);
    QWidget* KeyTarget();
    QPoint Local(QWidget* widget, QPoint p);

    TForm1& form_;
    std::mt19937_64 random_;
    QStringList pictures_;
    QWidget* held_ = nullptr;  // the widget that took the press of the button still held
    Qt::MouseButton heldButton_ = Qt::NoButton;
    QPoint heldAt_;
    int movesPlanned_ = 0;
    int movesLeft_ = 0;
    bool flew_ = false;  // the last tick flew a computer's card
};
