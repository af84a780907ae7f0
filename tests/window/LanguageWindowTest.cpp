/*
 * Checks that English leaves no Hungarian text in the window and its dialogs, and that switching
 * language never touches the game. ReadableTexts gathers every string a player or screen reader
 * can meet, each tagged with where it was found. Hungarian keeps only texts with a Hungarian-only
 * accented letter, so an empty result means nothing was left untranslated. GameOf and Bytes
 * snapshot the rules' state and the score file so each switch can be checked against them.
 * TearDown restores Hungarian and removes the stored preference.
 */
#include "HumanMoves.h"
#include "WindowFixture.h"

#include "app/SettingsDialog.h"
#include "language/Translation.h"
#include "statistics/StatisticsWindow.h"
#include "toolkit/GraphicControl.h"
#include "view/PlayerPictures.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QSettings>
#include <QTextBrowser>

#include <fstream>
#include <sstream>
#include <tuple>

using language::Language;

namespace {

// Everything a player can read in the window and its dialogs: titles, button and label texts,
// tooltips, accessible names, list entries and pages, and the graphic controls' captions and
// shown hints. The memo's lines are left out: they stay Hungarian.
QStringList ReadableTexts(TForm1& f)
{
    QStringList texts;
    // Blank and whitespace-only texts are dropped, so unset tooltips add no lines; kept lines look
    // like "Start tooltip: New deal".
    auto add = [&texts](const QString& where, const QString& text) {
        if (!text.trimmed().isEmpty())
            texts << where + QStringLiteral(": ") + text;
    };
    add("picture dialog title", f.OpenPicture.Title);
    add("picture dialog filter", f.OpenPicture.Filter);
    for (const auto& control : f.Graphics()) {
        // A graphic control's hint counts only when ShowHint is on, and captions are read only
        // from label controls.
        if (control->ShowHint)
            add(control->Name() + " hint", control->Hint());
        if (auto* label = dynamic_cast<toolkit::LabelControl*>(control.get()))
            add(control->Name() + " caption", label->Caption());
    }
    QList<QWidget*> widgets = f.findChildren<QWidget*>();
    // findChildren returns descendants only, so the form itself is added for its own title,
    // tooltip and names.
    widgets.prepend(&f);
    for (QWidget* w : widgets) {
        // Unnamed widgets are labelled by class name, so the same widget gets the same label in
        // both languages.
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (w->isWindow())
            add(name + " title", w->windowTitle());
        add(name + " tooltip", w->toolTip());
        add(name + " accessible name", w->accessibleName());
        add(name + " accessible description", w->accessibleDescription());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add(name + " text", button->text());
        if (auto* label = qobject_cast<QLabel*>(w))
            add(name + " text", label->text());
        if (auto* group = qobject_cast<QGroupBox*>(w))
            add(name + " title", group->title());
        if (auto* page = qobject_cast<QTextBrowser*>(w))
            add(name + " page", page->toPlainText());
        if (auto* box = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < box->count(); ++i)
                add(name + " entry", box->itemText(i));
        // Item views are read through their models: every column heading, every row heading and
        // every cell.
        if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column)
                add(name + " heading", model.headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model.rowCount(); ++row) {
                add(name + " row heading", model.headerData(row, Qt::Vertical).toString());
                for (int column = 0; column < model.columnCount(); ++column)
                    add(name + " cell", model.index(row, column).data().toString());
            }
        }
    }
    // What a screen reader reads of the table: the pictures on the canvas and the status.
    if (QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&f)) {
        // k becomes part of the label, so the same item lines up between the two languages' lists.
        for (int k = 0; k < table->childCount(); ++k) {
            QAccessibleInterface* item = table->child(k);
            if (!item || item->object())
                continue;  // the widgets were read above
            add(QStringLiteral("table item %1 name").arg(k), item->text(QAccessible::Name));
            add(QStringLiteral("table item %1 description").arg(k), item->text(QAccessible::Description));
        }
    }
    return texts;
}

// The texts that carry a letter only Hungarian writes, one a line.
std::string Hungarian(const QStringList& texts)
{
    // Letters English does not use; one of them anywhere in a text marks the whole text.
    static const QString letters = QStringLiteral("áéíóöőúüűÁÉÍÓÖŐÚÜŰ");
    QStringList found;
    for (const QString& text : texts)
        if (std::any_of(text.begin(), text.end(), [](QChar c) { return letters.contains(c); }))
            found << text;
    // One text a line, so a failing EXPECT_EQ prints every offending text.
    return found.join('\n').toStdString();
}

// What the rules and the score board hold: a language switch must leave all of it alone.
auto GameOf(const TForm1& f)
{
    const kebda::GameState& s = f.S;
    const kebda::Board& b = f.B;
    // A tuple gets == from its members; it takes B's captions, tags and arrows along with S, since
    // a switch must leave those alone too.
    return std::tuple{s.Hands, s.CardsLeft, s.PlayedCards, s.Piles, s.Scores, s.SavedScores, s.DealGains, s.Turn,
                      s.StartCard, s.Starter, s.GameOver, s.StartPrice, s.Buyer, s.PicturePaths, b.Offer, b.Pass,
                      b.ScoreCaption, b.Smile, b.HandTag, b.PileTag, b.ArrowVisible};
}

std::string Bytes(const std::filesystem::path& file)
{
    // Read in binary, so any changed byte, line ending included, makes two reads differ.
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class LanguageWindow : public WindowFixture {
protected:
    void TearDown() override
    {
        WindowFixture::TearDown();
        // The translation and the preferences belong to the application, which the next test shares.
        language::Apply(Language::Hungarian);
        // Removing the key leaves no stored preference, which the settings test checks at its
        // start.
        QSettings().remove(QStringLiteral("ui/language"));
    }

    // Plays the deal to its settlement, calling check after every tick.
    template <typename Check>
    void PlayOut(TForm1& f, Check check)
    {
        // HumanMoves makes seat 1's move, then Refresh and GoTimerOn advance one tick before check
        // runs.
        for (int ticks = 0; f.GoTimer.Enabled() && ticks < 400; ++ticks) {
            HumanMoves(f);
            f.Refresh();
            f.GoTimerOn();
            check();
        }
        // An ASSERT in a void helper returns only from the helper; the calling test carries on
        // after it.
        ASSERT_TRUE(f.S.GameOver);
    }
};

} // namespace

TEST_F(LanguageWindow, InEnglishNoTextOfTheWindowOrItsDialogsIsHungarian)
{
    language::Apply(Language::English);
    TForm1& f = Open(20261213);
    EXPECT_EQ(Hungarian(ReadableTexts(f)), "") << "before the first deal";
    // OnKeyDown is called directly, without a key event or focus.
    f.OnKeyDown(Qt::Key_F1, Qt::NoModifier);  // the help window
    ASSERT_NE(f.findChild<QDialog*>(QStringLiteral("HelpWindow")), nullptr);
    EXPECT_TRUE(ReadableTexts(f).join('\n').contains(QStringLiteral("stays Hungarian in both languages")));

    // The first deal the human holds the start (offers to sell to), the second a computer does
    // (a price to buy at); every tick to the settlement shows its hints and results.
    for (int deal = 1; deal <= 2; ++deal) {
        f.NewGame();
        EXPECT_EQ(Hungarian(ReadableTexts(f)), "") << "auction of deal " << deal;
        // Every tick is checked because hints and result captions change as the deal advances.
        PlayOut(f, [&] { ASSERT_EQ(Hungarian(ReadableTexts(f)), "") << "deal " << deal; });
        // Joining and splitting breaks multi-line texts into single lines, so the filter finds
        // just the Smile lines.
        const QStringList texts = ReadableTexts(f).join('\n').split('\n');
        EXPECT_TRUE(texts.filter(QStringLiteral("Smile")).join(' ').contains(QStringLiteral(" point")));
    }
    // The hint is compared exactly, spaces around the word included.
    EXPECT_EQ(f.PL3->Hint(), QStringLiteral(" Photo "));
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);  // the statistics of the two deals
    ASSERT_NE(f.findChild<StatisticsWindow*>(), nullptr);
    EXPECT_TRUE(ReadableTexts(f).join('\n').contains(QStringLiteral("Deals played")));
    f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);  // the settings
    ASSERT_NE(f.findChild<SettingsDialog*>(), nullptr);
    EXPECT_TRUE(ReadableTexts(f).join('\n').contains(QStringLiteral("Follow the system")));
    EXPECT_EQ(Hungarian(ReadableTexts(f)), "");

    // The picture that cannot be kept, and its message.
    const QString unkeepable = dir.filePath(QStringLiteral("line\nbreak.bmp"));
    // The file exists but is empty and its name holds a line break; choosing it for seat 2 must
    // report exactly one problem, in English.
    QFile(unkeepable).open(QIODevice::WriteOnly);
    view::PictureClick(f, 2, unkeepable);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_EQ(Hungarian(problems), "");
}

TEST_F(LanguageWindow, AScoreFileThatCannotBeReadIsReportedInEnglish)
{
    // A directory where the score file belongs makes reading it fail; opening must report exactly
    // one problem, in English.
    std::filesystem::create_directory(ScoreFile());
    language::Apply(Language::English);
    Open();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].startsWith(QStringLiteral("The score file cannot be read"))) << problems[0].toStdString();
    EXPECT_EQ(Hungarian(problems), "");
}

TEST_F(LanguageWindow, SwitchingInTheMiddleOfADealKeepsTheGameAndTheScoreFile)
{
    // The same deals without a switch, for the score file they leave.
    std::string unswitchedFile;
    {
        // Reference run with the same seed and two deals, no switching; its score file is read
        // after form.reset() and then deleted, so the next run starts from the same scores.
        TForm1& f = Open(7);
        for (int deal = 1; deal <= 2; ++deal) {
            f.NewGame();
            PlayOut(f, [] {});
        }
        form.reset();
        unswitchedFile = Bytes(ScoreFile());
        std::filesystem::remove(ScoreFile());
    }

    TForm1& f = Open(7);
    // Open help and statistics windows follow as well.
    f.OnKeyDown(Qt::Key_F1, Qt::NoModifier);
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    for (int deal = 1; deal <= 2; ++deal) {
        f.NewGame();
        int tick = 0;
        PlayOut(f, [&] {
            const auto game = GameOf(f);
            const std::string file = Bytes(ScoreFile());
            const QString score = f.PText1->Caption();
            // Odd ticks switch to English and even ticks back to Hungarian, so both directions are
            // crossed many times in a deal.
            const bool english = ++tick % 2;
            language::Apply(english ? Language::English : Language::Hungarian);
            // The snapshots are taken before the switch and compared right after it, so any change
            // comes from the switch alone.
            ASSERT_TRUE(GameOf(f) == game) << "deal " << deal << ", tick " << tick;
            if (english) {
                ASSERT_EQ(Hungarian(ReadableTexts(f)), "") << "deal " << deal << ", tick " << tick;
            }
            // No switch may write the score file or alter the score caption PText1 shows.
            ASSERT_EQ(Bytes(ScoreFile()), file);
            ASSERT_EQ(f.PText1->Caption(), score);
        });
    }
    // After both deals the file must match the reference run byte for byte.
    EXPECT_EQ(Bytes(ScoreFile()), unswitchedFile);
}

TEST_F(LanguageWindow, BackInHungarianEveryTextIsAsBefore)
{
    TForm1& f = Open(3);
    f.NewGame();
    PlayOut(f, [] {});
    f.NewGame();
    f.OnKeyDown(Qt::Key_F1, Qt::NoModifier);
    f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
    const QStringList hungarian = ReadableTexts(f);
    EXPECT_TRUE(hungarian.contains(QStringLiteral("Start tooltip: Új osztás")));

    language::Apply(Language::English);
    const QStringList english = ReadableTexts(f);
    EXPECT_TRUE(english.contains(QStringLiteral("Start tooltip: New deal")));
    EXPECT_TRUE(english.join('\n').contains(QStringLiteral("name: Pile 1: empty, any card may open it")));
    // Translation swaps each text one for one, so the count stays the same while the contents
    // differ.
    EXPECT_EQ(english.size(), hungarian.size());
    EXPECT_NE(english, hungarian);

    language::Apply(Language::Hungarian);
    // Compared as joined std::string so a failure prints both full texts.
    EXPECT_EQ(ReadableTexts(f).join('\n').toStdString(), hungarian.join('\n').toStdString());
}

TEST_F(LanguageWindow, TheSettingsChooseTheLanguageAtOnceAndRememberIt)
{
    TForm1& f = Open(11);
    f.NewGame();
    // Up to six ticks leave the deal partway through when the settings are used.
    for (int tick = 0; tick < 6 && !f.S.GameOver; ++tick) {
        HumanMoves(f);
        f.Refresh();
        f.GoTimerOn();
    }
    const auto game = GameOf(f);
    const std::string file = Bytes(ScoreFile());
    // F4 opens the settings, a language is picked and the dialog is accepted or rejected; flushing
    // deferred deletes destroys the closed dialog so the next findChild cannot return it.
    const auto choose = [&f](language::Preference preference, bool accept) {
        f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);
        auto* dialog = f.findChild<SettingsDialog*>();
        EXPECT_NE(dialog, nullptr);
        if (!dialog)
            return;
        dialog->ChooseLanguage(preference);
        accept ? dialog->accept() : dialog->reject();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    choose(language::Preference::English, false);  // cancelled: nothing changes
    EXPECT_EQ(f.Start->toolTip(), QStringLiteral("Új osztás"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("ui/language")));

    choose(language::Preference::English, true);
    EXPECT_EQ(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("en"));
    EXPECT_EQ(f.Start->toolTip(), QStringLiteral("New deal"));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Kebda 1.1 - Card Game"));
    EXPECT_EQ(Hungarian(ReadableTexts(f)), "");
    f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);
    EXPECT_EQ(f.findChild<SettingsDialog*>()->ChosenLanguage(), language::Preference::English);
    f.findChild<SettingsDialog*>()->reject();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Following the system: Hungarian in the C locale the tests usually run in.
    choose(language::Preference::System, true);
    EXPECT_EQ(QSettings().value(QStringLiteral("ui/language")).toString(), QStringLiteral("system"));
    // The expected tooltip follows whatever StartupLanguage reports in the test's locale, so the
    // check holds in either language.
    const bool english = language::StartupLanguage() == Language::English;
    EXPECT_EQ(f.Start->toolTip(), english ? QStringLiteral("New deal") : QStringLiteral("Új osztás"));

    EXPECT_TRUE(GameOf(f) == game);
    EXPECT_EQ(Bytes(ScoreFile()), file);
    // The game timer must still run unless the deal ended within the six ticks.
    EXPECT_TRUE(f.GoTimer.Enabled() || f.S.GameOver);
}
