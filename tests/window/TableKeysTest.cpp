/*
 * Checks keyboard handling in a window freshly dealt with the human to move and the timer stopped.
 * The first test sends each of the window's keys with several modifier sets, once with Start
 * focused and once with the window itself focused, after a card has been selected by keys. It
 * compares five outcomes against a table: the open-cards view, the memo, the help window, a new
 * deal and minimising. The second test checks that arrows move the keyboard selection but not the
 * focus, that Tab, Shift+Tab and Space still work the buttons, and that keys typed into the memo
 * stay in the memo.
 */
#include "KeyboardKeys.h"
#include "TablePosition.h"

#include "view/KeyboardPlay.h"

#include <QDialog>

using namespace table_position;
using namespace keyboard_keys;

using TableKeys = HumanToMoveFixture;

// The keys the window always had act as they did, whatever modifiers are held, with a card
// selected by keys and whichever control has the focus; the play keys take nothing from them.
TEST_F(TableKeys, TheWindowsOwnKeysKeepTheirEffectsWithEveryModifier)
{
    const auto None = Qt::NoModifier;
    const auto Shift = Qt::ShiftModifier;
    const auto Ctrl = Qt::ControlModifier;
    const auto Alt = Qt::AltModifier;
    // memoBefore sets the memo's visibility before the key; the five flags after it are the
    // expected open-cards view, memo visibility, help shown, exactly one new deal and window
    // minimised.
    struct Case {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool memoBefore;
        bool openView, memoAfter, help, newDeal, minimised;
    };
    // Esc hides the memo when it is shown and only otherwise minimises the window; Ctrl+Alt+D both
    // opens the view and shows the memo; Alt+Esc with the memo shown does nothing at all.
    const Case cases[] = {
        {"Alt+D", Qt::Key_D, Alt, false, true, false, false, false, false},
        {"Shift+Alt+D", Qt::Key_D, Shift | Alt, false, true, false, false, false, false},
        {"Ctrl+Alt+D", Qt::Key_D, Ctrl | Alt, false, true, true, false, false, false},
        {"Ctrl+D shows the memo", Qt::Key_D, Ctrl, false, false, true, false, false, false},
        {"Ctrl+D hides it", Qt::Key_D, Ctrl, true, false, false, false, false, false},
        {"Ctrl+Shift+D", Qt::Key_D, Ctrl | Shift, false, false, true, false, false, false},
        {"D alone", Qt::Key_D, None, false, false, false, false, false, false},
        {"Shift+D", Qt::Key_D, Shift, false, false, false, false, false, false},
        {"Esc with the memo shown", Qt::Key_Escape, None, true, false, false, false, false, false},
        {"Esc with the memo hidden", Qt::Key_Escape, None, false, false, false, false, false, true},
        {"Shift+Ctrl+Esc", Qt::Key_Escape, Shift | Ctrl, false, false, false, false, false, true},
        {"Alt+Esc with the memo shown", Qt::Key_Escape, Alt, true, false, false, false, false, false},
        {"F1", Qt::Key_F1, None, false, false, false, true, false, false},
        {"Ctrl+Alt+Shift+F1", Qt::Key_F1, Ctrl | Alt | Shift, false, false, false, true, false, false},
        {"F2", Qt::Key_F2, None, false, false, false, false, true, false},
        {"Shift+F2", Qt::Key_F2, Shift, false, false, false, false, true, false},
        {"Ctrl+Alt+F2", Qt::Key_F2, Ctrl | Alt, false, false, false, false, true, false},
        {"F12", Qt::Key_F12, None, false, false, false, false, true, false},
        {"Alt+F12", Qt::Key_F12, Alt, false, false, false, false, true, false},
    };
    for (bool focusOnStart : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (focusOnStart ? ", Start focused" : ", nothing focused"));
            // Each case gets a freshly dealt window, so no state carries over from the previous
            // key.
            TForm1& f = Dealt();
            int deals = 0;
            // Every deal calls DealSeed, so the counter reads 1 exactly when the key started one
            // new deal.
            f.DealSeed = [&deals] { return ++deals; };
            Press(f, "3");
            f.DMemo->SetVisible(c.memoBefore);
            if (!focusOnStart)
                f.setFocus();

            Send(f, {c.key, c.modifiers});

            EXPECT_EQ(f.S.OpenCards, c.openView);
            EXPECT_EQ(f.DMemo->Visible(), c.memoAfter);
            QDialog* help = HelpWindowOf(f);
            EXPECT_EQ(help && help->isVisible(), c.help);
            EXPECT_EQ(deals, c.newDeal ? 1 : 0);
            EXPECT_EQ(f.isMinimized(), c.minimised);
            if (help)
                help->close();
        }
    }
}

TEST_F(TableKeys, ArrowsMoveTheSelectionNotTheFocusWhileTabAndSpaceStillServeTheButtons)
{
    TForm1& f = Dealt();
    f.activateWindow();
    // Key presses reach QApplication::focusWidget only once the window is active, so the test
    // waits for that first.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    // From the hand, Tab goes to the Start button first.
    Press(f, "Tab");
    ASSERT_EQ(QApplication::focusWidget(), f.Start);
    int deals = 0;
    f.DealSeed = [&deals] { return ++deals; };

    Press(f, "Right Right Left");
    EXPECT_EQ(QApplication::focusWidget(), f.Start);
    // The selection has moved to slot 1 while the focus stayed on Start, so the arrows were not
    // taken for focus navigation.
    EXPECT_EQ(f.Keyboard->Slot(), 1);

    Press(f, "Tab");
    EXPECT_NE(QApplication::focusWidget(), f.Start);
    Press(f, "Shift+Tab");
    // Tab still leaves Start and Shift+Tab brings the focus back, so the selection does not
    // swallow either key.
    ASSERT_EQ(QApplication::focusWidget(), f.Start);
    Press(f, "Space");
    // Space presses the focused Start button, which deals once.
    EXPECT_EQ(deals, 1);

    // Keys typed into the memo are the memo's: P there passes nothing.
    f.B.TimerEnabled = false;
    f.DMemo->Show();
    f.DMemo->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), f.DMemo);
    const int turn = f.S.Turn;
    Press(f, "P Left Enter");
    // Turn is unchanged, so neither P nor Enter made a play; the typed P lands in the memo as a
    // lowercase 'p'.
    EXPECT_EQ(f.S.Turn, turn);
    EXPECT_TRUE(f.DMemo->toPlainText().contains(QLatin1Char('p')));
}
