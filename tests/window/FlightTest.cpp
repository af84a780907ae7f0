#include "WindowFixture.h"

#include "view/CardFlight.h"

#include <QApplication>
#include <QKeyEvent>

using Flight = WindowFixture;

TEST_F(Flight, FramesFollowTheDiagonalThenTheStraightLine)
{
    TForm1& f = Open();
    f.NewGame();
    f.S.Turn = 2;
    struct Case {
        int fromTop, fromLeft, toTop, toLeft, frames;
    };
    for (const Case& c : {Case{30, 578, 122, 120, 458}, Case{5, 135, 122, 120, 117}, Case{122, 120, 122, 120, 0}}) {
        const int frames = view::FlyCard(f, c.fromTop, c.fromLeft, c.toTop, c.toLeft, f.S.Hands[2][1], f.S.Hands[2]);
        EXPECT_EQ(frames, c.frames) << c.fromTop << "," << c.fromLeft;
        EXPECT_FALSE(f.S.Flying);
    }
}

TEST_F(Flight, TheTableUnderThePathIsRestoredExactly)
{
    TForm1& f = Open();
    f.NewGame();
    f.RepaintAll();
    f.S.Turn = 3;
    const int card = f.S.Hands[3][1];
    view::FlyCard(f, 5, 135, 122, 120, card, f.S.Hands[3]);
    const QImage after = f.WindowCanvas().Image().copy();
    const QImage& before = f.BackBitmap;  // the table with the origin slot already marked
    const QRect arrived(120, 122, 80, 131);
    int differing = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (!arrived.contains(x, y) && after.pixel(x, y) != before.pixel(x, y))
                ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(after.pixel(150, 200), f.CardImages[card].pixel(30, 78));
}

// While a card flies the window goes on answering (here a queued call, as a screen reader's
// questions come), but what is pressed meanwhile does nothing (Ctrl+D would show the memo),
// except F2, which deals again once the card is down.
TEST_F(Flight, TheWindowAnswersDuringAFlightAndKeepsOnlyANewDealForAfterIt)
{
    TForm1& f = Open();
    int deals = 0;
    f.DealSeed = [&deals] { return static_cast<std::uint64_t>(++deals); };
    f.NewGame();
    f.S.Turn = 3;
    auto press = [&f](int key, Qt::KeyboardModifiers modifiers) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    };
    bool answeredInFlight = false;
    QMetaObject::invokeMethod(&f, [&] { answeredInFlight = f.S.Flying; }, Qt::QueuedConnection);
    press(Qt::Key_D, Qt::ControlModifier);
    press(Qt::Key_F2, Qt::NoModifier);
    view::FlyCard(f, 5, 135, 122, 120, f.S.Hands[3][1], f.S.Hands[3]);
    EXPECT_TRUE(answeredInFlight);
    EXPECT_EQ(deals, 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(deals, 2);
    EXPECT_FALSE(f.DMemo->Visible());

    press(Qt::Key_D, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f.DMemo->Visible());
}
