/*
 * Tests the player level three ways: the F4 dialog that chooses and stores it, the window that
 * applies a stored level only when the next deal starts, and the keyboard order inside the
 * dialog's radio groups. The level is kept in QSettings under "players/level", not in the window,
 * so it outlasts each test; the Settings fixture therefore puts it back after every test. The
 * first two tests open a TForm1 through WindowFixture. The key test builds a SettingsDialog with
 * no parent window and moves focus with real key clicks.
 */
#include "WindowFixture.h"

#include "app/SettingsDialog.h"
#include "game/Auction.h"
#include "game/ComputerPlayer.h"
#include "game/Piles.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTest>

namespace {

class Settings : public WindowFixture {
protected:
    // Without this reset, a level chosen in one test would still be stored in QSettings when the
    // next test or suite opens its window.
    void TearDown() override
    {
        SavePlayerLevel(PlayerLevel::Klasszikus);  // the tests after this one play the classic table
        WindowFixture::TearDown();
    }
};

// Pressing F4 twice must leave exactly one SettingsDialog child. Accepting it must write both the
// raw QSettings string and the value SavedPlayerLevel returns.
TEST_F(Settings, F4ChoosesTheLevelAndRemembersIt)
{
    TForm1& f = Open();
    ASSERT_EQ(SavedPlayerLevel(), PlayerLevel::Klasszikus);
    f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);
    f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);  // a second F4 brings the same dialog forward
    ASSERT_EQ(f.findChildren<SettingsDialog*>().size(), 1);
    auto* dialog = f.findChild<SettingsDialog*>();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->ChosenLevel(), PlayerLevel::Klasszikus);
    dialog->ChooseLevel(PlayerLevel::Eros);
    dialog->accept();
    // Delivers pending deferred deletions, so a dialog queued for deletion on accept is gone
    // before the next F4 looks for one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    EXPECT_EQ(QSettings().value(QStringLiteral("players/level")).toString(), QStringLiteral("eros"));
    EXPECT_EQ(SavedPlayerLevel(), PlayerLevel::Eros);

    // Cancelling changes nothing.
    f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);
    // The dialog opened now must start from the stored level, Erős, not from anything an earlier
    // dialog showed.
    dialog = f.findChild<SettingsDialog*>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->ChosenLevel(), PlayerLevel::Eros);
    dialog->ChooseLevel(PlayerLevel::Klasszikus);
    // A choice made in the dialog and then rejected never reaches QSettings.
    dialog->reject();
    EXPECT_EQ(SavedPlayerLevel(), PlayerLevel::Eros);
}

// Storing Erős in the middle of a deal must not change LevelInPlay or the seated players. Only the
// next NewGame takes it up; the caption and memo then change with it.
TEST_F(Settings, TheLevelTakesEffectFromTheNextDeal)
{
    TForm1& f = Open();
    f.NewGame();
    // The classic caption is kept so the test can check the Erős suffix is appended to it, and
    // that the caption returns unchanged after switching back.
    const QString classicCaption = f.windowTitle();
    SavePlayerLevel(PlayerLevel::Eros);

    // The deal in play keeps its players.
    EXPECT_EQ(f.LevelInPlay(), PlayerLevel::Klasszikus);
    EXPECT_EQ(f.S.Players[2]->Name(), "Klasszikus");

    f.NewGame();
    EXPECT_EQ(f.LevelInPlay(), PlayerLevel::Eros);
    for (int seat = 1; seat <= 4; ++seat)
        EXPECT_EQ(f.S.Players[seat]->Name(), "Erős");
    EXPECT_EQ(f.windowTitle(), classicCaption + QStringLiteral(" - Erős"));
    // The memo holds the stronger player's summary instead of the classic report.
    EXPECT_TRUE(f.DMemo->toPlainText().contains(QStringLiteral("Erős, 2. játékos")));
    EXPECT_FALSE(f.DMemo->toPlainText().contains(QStringLiteral("PLAYER")));

    // A whole deal at the stronger level; the human declines, opens with the hint's card and
    // drops the card the refused pass points at.
    f.GoTimer.SetEnabled(false);
    kebda::GameState& s = f.S;
    // The 400-step cap keeps a deal that never ends from hanging the test; the GameOver check
    // below then fails instead.
    for (int step = 0; step < 400 && !s.GameOver; ++step) {
        // While Turn is 0 the test presses pass, which is how it declines.
        if (s.Turn == 0) {
            kebda::PassOnclick(s, f.B, f);
        } else if (s.Turn == 1) {
            // After a pass, the turn may have moved on; in that case the loop starts again without
            // playing a card.
            if (s.StartCard != kebda::NoStartCard)
                kebda::PassOnclick(s, f.B, f);  // refused while a card fits; LastMove is the advice
            if (s.Turn != 1)
                continue;
            // With no start card, the slot comes from StartChoice[1]; otherwise it comes from
            // LastMove, which the refused pass has left pointing at the advised card. Piles 1 to 4
            // are tried in turn until PutDown accepts the card.
            const int slot = s.StartCard == kebda::NoStartCard ? s.StartChoice[1].Slot : s.LastMove;
            bool taken = false;
            for (int pile = 1; pile <= 4 && !taken; ++pile)
                taken = kebda::PutDown(s, f.B, f, pile, slot);
            ASSERT_TRUE(taken) << "the advice was no legal card";
        } else {
            // The timer is off, so each computer turn is run by calling GoTimerOn directly, one
            // step per pass of the loop.
            f.GoTimerOn();
        }
    }
    EXPECT_TRUE(s.GameOver);

    // Switching back and dealing again must bring back the classic level and the exact caption
    // captured earlier.
    SavePlayerLevel(PlayerLevel::Klasszikus);
    f.NewGame();
    EXPECT_EQ(f.LevelInPlay(), PlayerLevel::Klasszikus);
    EXPECT_EQ(f.windowTitle(), classicCaption);
}

// The dialog opens with Erős, Gyors and System checked, so radio[1], radio[3] and radio[7] are the
// checked buttons. Tab stops once per group, on its checked button, then on OK and Cancel, and
// wraps back to radio[1]. Up and Down move and check within one group, and do nothing at the
// group's end. Right on the last pace button stays put. ChosenLanguage stays System throughout,
// because the language group is only tabbed through.
TEST(SettingsKeys, TabStopsOnceAtEachGroupAndTheArrowsStayInsideIt)
{
    using language::Preference;
    SettingsDialog dialog(nullptr, PlayerLevel::Eros, TablePace::Gyors, Preference::System);
    dialog.show();
    dialog.activateWindow();
    // Key clicks reach a widget only in an active window, so the test waits for activation before
    // sending any.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    const QList<QRadioButton*> radio = dialog.findChildren<QRadioButton*>();
    ASSERT_EQ(radio.size(), 8);  // Klasszikus, Erős; Eredeti, Gyors, Villám; Magyar, English, system
    auto* box = dialog.findChild<QDialogButtonBox*>();
    QWidget* ok = box->button(QDialogButtonBox::Ok);
    QWidget* cancel = box->button(QDialogButtonBox::Cancel);

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        QWidget* focus;
        PlayerLevel level;
        TablePace pace;
    };
    const Step steps[] = {
        {Qt::Key_Tab, {}, radio[3], PlayerLevel::Eros, TablePace::Gyors},
        {Qt::Key_Tab, {}, radio[7], PlayerLevel::Eros, TablePace::Gyors},
        {Qt::Key_Tab, {}, ok, PlayerLevel::Eros, TablePace::Gyors},
        {Qt::Key_Tab, {}, cancel, PlayerLevel::Eros, TablePace::Gyors},
        {Qt::Key_Tab, {}, radio[1], PlayerLevel::Eros, TablePace::Gyors},
        // Off the group's end: nothing moves and nothing is checked.
        {Qt::Key_Down, {}, radio[1], PlayerLevel::Eros, TablePace::Gyors},
        {Qt::Key_Up, {}, radio[0], PlayerLevel::Klasszikus, TablePace::Gyors},
        {Qt::Key_Up, {}, radio[0], PlayerLevel::Klasszikus, TablePace::Gyors},
        {Qt::Key_Tab, {}, radio[3], PlayerLevel::Klasszikus, TablePace::Gyors},
        {Qt::Key_Down, {}, radio[4], PlayerLevel::Klasszikus, TablePace::Villam},
        {Qt::Key_Right, {}, radio[4], PlayerLevel::Klasszikus, TablePace::Villam},
        {Qt::Key_Tab, Qt::ShiftModifier, radio[0], PlayerLevel::Klasszikus, TablePace::Villam},
        {Qt::Key_Tab, {}, radio[4], PlayerLevel::Klasszikus, TablePace::Villam},
    };
    // Before any key is pressed, focus must already be on the checked level button.
    EXPECT_EQ(QApplication::focusWidget(), radio[1]) << "the dialog opens on the level chosen";
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        const Step& step = steps[i];
        // Each key goes to whatever holds focus after the previous step, so the table reads as one
        // chained walk.
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        EXPECT_EQ(QApplication::focusWidget(), step.focus);
        EXPECT_EQ(dialog.ChosenLevel(), step.level);
        EXPECT_EQ(dialog.ChosenPace(), step.pace);
        EXPECT_EQ(dialog.ChosenLanguage(), Preference::System);
    }
}

} // namespace
