/*
 * Checks the table pace setting. F4 opens a SettingsDialog, and the chosen pace is stored in
 * QSettings under table/pace and applied at once to GoTimer's interval and FlightPaceMicroseconds.
 * One deal with a fixed seed, played out at each pace with real flights, must also leave the same
 * single row in the history. The fixture stores the Eredeti pace again in TearDown.
 */
#include "HumanMoves.h"
#include "WindowFixture.h"

#include "app/SettingsDialog.h"
#include "app/TablePace.h"
#include "history/DealHistory.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

class TablePaceWindow : public WindowFixture {
protected:
    void TearDown() override
    {
        SaveTablePace(TablePace::Eredeti);  // the tests after this one keep the original pace
        WindowFixture::TearDown();
    }
};

const TablePace AllPaces[] = {TablePace::Eredeti, TablePace::Gyors, TablePace::Villam};

} // namespace

TEST_F(TablePaceWindow, F4ChoosesThePaceAndTheTableTakesItAtOnce)
{
    TForm1& f = Open();
    // 1500 ms is the interval when Eredeti is the stored pace.
    EXPECT_EQ(f.GoTimer.Interval(), 1500);
    const struct {
        TablePace pace;
        const char* stored;
    } cases[] = {{TablePace::Gyors, "gyors"}, {TablePace::Villam, "villam"}, {TablePace::Eredeti, "eredeti"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        f.OnKeyDown(Qt::Key_F4, Qt::NoModifier);
        auto* dialog = f.findChild<SettingsDialog*>();
        ASSERT_NE(dialog, nullptr);
        dialog->ChoosePace(c.pace);
        dialog->accept();
        // Flushing deferred deletes removes the accepted dialog, so findChild in the next round
        // finds the newly opened dialog and not the old one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(QSettings().value(QStringLiteral("table/pace")).toString(), QString::fromLatin1(c.stored));
        EXPECT_EQ(f.GoTimer.Interval(), MoveWaitMilliseconds(c.pace));
        EXPECT_EQ(f.FlightPaceMicroseconds, FlightFramePauseMicroseconds(c.pace));
    }
    // The original pace is the game's own: a second the move, a flight seen moving.
    EXPECT_EQ(MoveWaitMilliseconds(TablePace::Eredeti), 1500);
    // FlightFramePauseMicroseconds returns an unsigned count, hence the u suffixes.
    EXPECT_EQ(FlightFramePauseMicroseconds(TablePace::Eredeti), 1500u);
    EXPECT_GT(FlightFramePauseMicroseconds(TablePace::Gyors), 0u);
}

// The pace changes only waiting and animation: the same deal, with its real flights, ends
// the same and leaves the same row in the history at every pace.
TEST_F(TablePaceWindow, ADealEndsTheSameAtEveryPace)
{
    std::vector<kebda::DealFacts> endings;
    for (const TablePace pace : AllPaces) {
        SCOPED_TRACE(MoveWaitMilliseconds(pace));
        SaveTablePace(pace);
        // Each pace gets its own folder, named after its wait in milliseconds, so each history
        // database starts empty and ends with a single row.
        const std::filesystem::path folder =
            std::filesystem::path(dir.path().toStdString()) / std::to_string(MoveWaitMilliseconds(pace));
        std::filesystem::create_directory(folder);
        std::filesystem::current_path(folder);

        // The window is built by hand rather than with Open, because Open sets
        // FlightPaceMicroseconds to 0, whereas here the stored pace's real flight pause must stay.
        form = std::make_unique<TForm1>();
        form->ReportProblem = [this](const QString& text) { problems << text; };
        form->DealSeed = [] { return std::uint64_t{7}; };
        form->show();
        TForm1& f = *form;
        ASSERT_EQ(f.FlightPaceMicroseconds, FlightFramePauseMicroseconds(pace));
        f.NewGame();
        // Each tick lets the human move and then fires the timer; the loop stops when the timer is
        // disabled, or after 400 ticks at most.
        for (int tick = 0; tick < 400 && f.GoTimer.Enabled(); ++tick) {
            HumanMoves(f);
            f.GoTimerOn();
        }
        ASSERT_TRUE(f.S.GameOver);
        // The window is gone before the history is opened and read directly from Kebda.db.
        form.reset();

        kebda::DealHistory history;
        ASSERT_TRUE(history.Open(QString::fromStdString((folder / "Kebda.db").string())));
        const std::vector<kebda::HistoryRow> rows = history.Load();
        ASSERT_EQ(rows.size(), 1u);
        endings.push_back(rows[0].Deal);
    }
    // The Eredeti ending is the reference, and the other two paces must produce an identical
    // DealFacts.
    EXPECT_EQ(endings[1], endings[0]);
    EXPECT_EQ(endings[2], endings[0]);
    EXPECT_TRUE(problems.isEmpty());
}
