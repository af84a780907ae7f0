/*
 * Checks the hint hand and the help window. A right click on the help button during the human's
 * move shows a hand over the card to open with, or over the pass button. The test compares every
 * pixel to show the hand changes nothing outside its bounds, and that no other button, turn or
 * state brings it up. The help tests find the one help dialog through HelpWindowOf, check phrases
 * that must and must not appear in it, and walk it by keyboard. Each move is checked against the
 * caret's line and the status line that accessibility reports.
 */
#include "TablePosition.h"
#include "WindowFixture.h"

#include "toolkit/SpokenLine.h"
#include "view/HelpAndHint.h"
#include "view/HelpBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QDialog>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>

using namespace table_position;

using HelpAndHint = HumanToMoveFixture;

TEST_F(HelpAndHint, TheHintHandPointsAtTheCardOrAtThePassButton)
{
    struct Case {
        const char* name;
        int openingSlot;  // 0: play under way with no card that fits
        QPoint at;
        int clicks;
    };
    // Slots 3 and 8 must put the hand at different spots. A second click while the hand is shown
    // must leave it where it was. The case with no playable card must point at the pass button.
    for (const Case& c : {Case{"opening card in slot 3", 3, {212, 285}, 1}, Case{"opening card in slot 8", 8, {442, 295}, 1},
                          Case{"asked again while shown", 3, {212, 285}, 2}, Case{"no playable card", 0, {450, 232}, 1}}) {
        SCOPED_TRACE(c.name);
        TForm1& f = Dealt();
        if (c.openingSlot != 0) {
            f.S.StartChoice[1].Slot = c.openingSlot;
        } else {
            // Z10 opened on the first pile; the hand holds no Z Alsó and no other ten.
            SetHand(f, {1, 2, 9, 10, 17, 18, 25, 26});
            f.S.StartCard = 28;
            SetPile(f, 1, 28, 28);
        }
        Show(f);
        // BackBitmap is overwritten with a plain red image after Show, so the checks below can
        // tell whether showing the hint captured the table again.
        QImage earlierCapture(f.ClientSize(), QImage::Format_RGB32);
        earlierCapture.fill(Qt::red);
        f.BackBitmap = earlierCapture;

        for (int click = 1; click <= c.clicks; ++click)
            QTest::mouseClick(f.HelpButton, Qt::RightButton);

        ASSERT_TRUE(f.HintHand->Visible());
        EXPECT_EQ(f.HintHand->Bounds().topLeft(), c.at);
        const QImage& canvas = f.WindowCanvas().Image();
        // When the pass button is pointed at, BackBitmap must still be the red image, so no new
        // capture was taken.
        if (c.openingSlot == 0) {
            EXPECT_TRUE(f.BackBitmap == earlierCapture);
            continue;
        }
        // Taken before the hand showed: the same table everywhere except under the hand.
        int outside = 0;
        int inside = 0;
        // If BackBitmap were still red, nearly every pixel would differ. Requiring zero
        // differences outside the hand and some inside proves the table was captured again and the
        // hand drew only within its bounds.
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != f.BackBitmap.pixel(x, y))
                    ++(f.HintHand->Bounds().contains(x, y) ? inside : outside);
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 0);
    }
}

TEST_F(HelpAndHint, NoHintOutsideARightClickDuringTheHumansMove)
{
    struct Case {
        const char* name;
        bool dealt;
        int turn;
        Qt::MouseButton button;
    };
    // Each case breaks one condition for a hint: the wrong button, a computer's turn, turn 0, or a
    // window never dealt.
    for (const Case& c : {Case{"left button", true, 1, Qt::LeftButton}, Case{"a computer's move", true, 2, Qt::RightButton},
                          Case{"the start not settled", true, 0, Qt::RightButton},
                          Case{"before the first deal", false, 1, Qt::RightButton}}) {
        SCOPED_TRACE(c.name);
        TForm1& f = c.dealt ? Dealt() : Open();
        f.S.Turn = c.turn;

        view::HelpRightClick(f, c.button);

        EXPECT_FALSE(f.HintHand->Visible());
        // Both the widget and the board's flag must stay off.
        EXPECT_FALSE(f.B.HintHandVisible);
    }
}

TEST_F(HelpAndHint, TheHelpButtonAndF1ShowTheOneHelpWindowInHungarian)
{
    TForm1& f = Dealt();
    // With no dialog before the first request, the equality check after F1 shows the same dialog
    // is shown again, not a second one made.
    EXPECT_EQ(HelpWindowOf(f), nullptr);

    QTest::mouseClick(f.HelpButton, Qt::LeftButton);

    QDialog* help = HelpWindowOf(f);
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(f.HintHand->Visible());
    EXPECT_TRUE(help->windowTitle().contains(QStringLiteral("Súgó")));
    const QString text = help->findChild<QTextBrowser*>()->toPlainText();
    for (const char* words : {"Licit a kezdésért", "ász után ismét a VII", "kétszeresen", "100 pontot", "Kebda.txt", "Ctrl+D"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;

    help->close();
    // Focus is put on Start so the F1 key event reaches a widget inside the form.
    f.Start->setFocus();
    QTest::keyClick(f.Start, Qt::Key_F1);

    EXPECT_EQ(HelpWindowOf(f), help);
    EXPECT_TRUE(help->isVisible());
    help->close();
}

// What the help says about the game, held to what the game does.
TEST_F(HelpAndHint, TheHelpTellsWhatTheGameDoes)
{
    TForm1& f = Open();
    QTest::keyClick(f.Start, Qt::Key_F1);
    QDialog* help = HelpWindowOf(f);
    ASSERT_NE(help, nullptr);
    // simplified() collapses line breaks and runs of spaces, so a phrase that wraps in the help
    // text still matches.
    const QString text = help->findChild<QTextBrowser*>()->toPlainText().simplified();
    help->close();

    const char* said[] = {
        "A Kebda kártyajátékot egy emberi játékos játssza",           // the opening sentence has a verb
        "ablakon kívül engeded el, a lap nem kerül le",               // where a released card goes
        "~/.local/share/kebda",                                       // where the menu entry keeps scores
        "nem létező fájl nevét írod be",                              // how to remove a picture
        "a keretek az első osztástól kezdve látszanak",
        "a helyén az üres keret látszik",                             // an unreadable picture
        "a licit fizetése visszavonódik",
        "másik Kebda ablak",
    };
    for (const char* words : said)
        EXPECT_TRUE(text.contains(QString::fromUtf8(words))) << words;
    // Phrases that must be absent.
    const char* notSaid[] = {"bárhol engedted is el", "ahonnan elindították", "a licit pontjai elvesznek"};
    for (const char* words : notSaid)
        EXPECT_FALSE(text.contains(QString::fromUtf8(words))) << words;
}

TEST_F(HelpAndHint, TheHelpIsWalkedByHeadingAndLineAndF1InItReachesTheKeys)
{
    TForm1& f = Open();
    QTest::keyClick(f.Start, Qt::Key_F1);
    QDialog* help = HelpWindowOf(f);
    ASSERT_NE(help, nullptr);
    auto* page = help->findChild<view::HelpBrowser*>();
    auto* status = help->findChild<toolkit::SpokenLine*>();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(status, nullptr);
    // The status line must be a notification inside a status bar, and each step below checks that
    // its accessible name equals the visible text.
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(status);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    const auto caretLine = [page] { return page->textCursor().block().text(); };
    // The first lines tell the keys that follow.
    EXPECT_TRUE(page->document()->begin().next().text().contains(QStringLiteral("Shift+H")));

    struct Step {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* line;    // where the caret stands
        const char* status;  // and what the status line says
    };
    // H moves to the next heading and Shift+H to the previous one. At the first or last heading
    // the caret stays put and the status gives a message instead of a heading. F1 jumps to the
    // keys heading. Down moves one line while the status keeps the current heading.
    const Step steps[] = {
        {Qt::Key_H, Qt::ShiftModifier, "Kebda – Súgó", "Ez az első cím."},
        {Qt::Key_H, {}, "Tartalom", "Tartalom"},
        {Qt::Key_H, {}, "A kártyák", "A kártyák"},
        {Qt::Key_H, Qt::ShiftModifier, "Tartalom", "Tartalom"},
        {Qt::Key_F1, {}, "Billentyűzet", "Billentyűzet"},
        {Qt::Key_Down, {}, "Az egész játék egér nélkül is játszható.", "Billentyűzet"},
        {Qt::Key_H, {}, "A pontok tárolása", "A pontok tárolása"},
        {Qt::Key_H, {}, "Nyelv", "Nyelv"},
        {Qt::Key_H, {}, "Nyelv", "Ez az utolsó cím."},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.status);
        QTest::keyClick(page, step.key, step.modifiers);
        EXPECT_TRUE(caretLine().startsWith(QString::fromUtf8(step.line))) << caretLine().toStdString();
        EXPECT_EQ(status->text(), QString::fromUtf8(step.status));
        EXPECT_EQ(notice->text(QAccessible::Name), QString::fromUtf8(step.status));
    }
    // After another F1, the scroll position must equal the top of the caret's block.
    QTest::keyClick(page, Qt::Key_F1);
    EXPECT_EQ(page->verticalScrollBar()->value(),
              int(page->document()->documentLayout()->blockBoundingRect(page->textCursor().block()).top()))
        << "the heading jumped to stands at the top";
    help->close();
}
