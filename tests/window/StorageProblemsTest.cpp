/*
 * Builds storage faults and checks what the player is told and what still gets saved. Each case
 * spoils a folder of its own: a read-only folder, a directory or FIFO where Kebda.db goes, a small
 * filled tmpfs, a lock file naming another host, or a plugin path without Qt's SQLite driver. It
 * then makes that folder the current directory, so the window opens its files there, and plays
 * deals through SettleDropAndSettle. Results are read from the fixture's problems list, from the
 * score file read back with ReadScoreFile, and from what F3 reports. Each loop resets the form
 * before the next folder is used.
 */
#include "DealEnding.h"
#include "FilePermissionsApply.h"
#include "WindowFixture.h"

#include "game/ScoreFile.h"
#include "language/Translation.h"

#include <QCoreApplication>
#include <QDir>
#include <QSqlDatabase>

#include <sys/mount.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

namespace {

namespace fs = std::filesystem;

// Four scores, each right-aligned to five characters and ended by CRLF, so each line is seven
// bytes; the full-disk test reads them back as 120, 90, 100, 90.
const std::string FourScores = "  120\r\n   90\r\n  100\r\n   90\r\n";

void Write(const fs::path& path, const std::string& bytes)
{
    // Binary mode keeps the CRLF endings byte for byte; the temporary stream is flushed and closed
    // at the end of the statement.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A settled deal, a deal dropped unsettled, and another settled: each meets both files.
void SettleDropAndSettle(TForm1& f)
{
    f.NewGame();
    SettleWithSeatTwoOut(f);
    // The deal started here is replaced by the next NewGame without being settled.
    f.NewGame();
    f.NewGame();
    SettleWithSeatTwoOut(f);
}

} // namespace

using StorageProblemsWindow = WindowFixture;

// One fault of the folder or of one file: the player is told once, in words, and what the
// message says goes on does go on.
TEST_F(StorageProblemsWindow, EachFaultIsToldOnceInWords)
{
    // Each case pairs a way of spoiling the folder with the text expected in the single message,
    // whether the score file should end up matching SavedScores, and the text expected in the
    // message F3 adds.
    const struct {
        const char* name;
        std::function<void(const fs::path& folder)> make;
        const char* told;
        bool scoresSaved;
        const char* toldAtF3;
    } cases[] = {
        {"a read-only folder without a score file", [](const fs::path& folder) { chmod(folder.c_str(), 0555); },
         "A mappa, ahol a pontok vannak, nem írható", false, "A mappa nem írható"},
        {"a read-only folder with its score file",
         [](const fs::path& folder) {
             Write(folder / "Kebda.txt", FourScores);
             chmod(folder.c_str(), 0555);
         },
         "A mappa, ahol a pontok vannak, nem írható", false, "A mappa nem írható"},
        {"a folder in place of the history",
         [](const fs::path& folder) { fs::create_directory(folder / "Kebda.db"); },
         "Ezen a néven egy mappa áll, nem fájl.", true, "Ezen a néven egy mappa áll"},
        {"a pipe in place of the history",
         [](const fs::path& folder) { mkfifo((folder / "Kebda.db").c_str(), 0600); },
         "nem közönséges fájl", true, "nem közönséges fájl"},
    };
    const FilePermissionsApply asAnyUser;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets a subfolder named after it, so files spoiled by one case never meet the
        // next.
        const fs::path folder = fs::path(dir.path().toStdString()) / c.name;
        fs::create_directory(folder);
        c.make(folder);
        // The window opens both the score file and the history relative to the current directory,
        // so this points them at the spoiled folder.
        fs::current_path(folder);
        // problems belongs to the fixture and outlives each case, so it is emptied before the
        // window opens.
        problems.clear();

        TForm1& f = Open();
        SettleDropAndSettle(f);
        // Two settlements and a dropped deal all meet the same fault, yet only one message may
        // come of them.
        ASSERT_EQ(problems.size(), 1) << problems.join("\n---\n").toStdString();
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.told))) << problems[0].toStdString();
        // Fails only when the message says score saving goes on in a case where the scores are
        // expected not to be saved.
        EXPECT_FALSE(problems[0].contains(QStringLiteral("pontszámok mentése folytatódik")) && !c.scoresSaved);
        // Nor is the deal in progress kept where the scores are not.
        EXPECT_EQ(problems[0].contains(QStringLiteral("a folyamatban lévő osztás sem marad meg")), !c.scoresSaved);
        // Where the folder is read-only the score file cannot take the new scores, so it differs
        // from SavedScores; where only the history is spoiled, the two match.
        EXPECT_EQ(kebda::ReadScoreFile(folder / "Kebda.txt").Contents.Scores == f.S.SavedScores, c.scoresSaved);

        // F3 tells why there is nothing to show.
        f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
        // F3 adds a message of its own rather than repeating or replacing the first one.
        ASSERT_EQ(problems.size(), 2);
        EXPECT_TRUE(problems[1].contains(QStringLiteral("nincs játéktörténet"))) << problems[1].toStdString();
        EXPECT_TRUE(problems[1].contains(QString::fromUtf8(c.toldAtF3))) << problems[1].toStdString();
        form.reset();
        // Write permission on the folder is restored so its entries can be deleted when the
        // temporary directory is removed.
        chmod(folder.c_str(), 0755);
    }
}

// A small disk of its own, filled: the score save and the history meet the same fault, told
// once; once there is room again, both go on.
TEST_F(StorageProblemsWindow, AFullDiskIsToldOnceAndBothFilesGoOnWhenThereIsRoom)
{
    const fs::path disk = fs::path(dir.path().toStdString()) / "disk";
    fs::create_directory(disk);
    // Mounting a 256 KB tmpfs needs privileges, so where the mount fails the test is skipped
    // rather than failed.
    if (mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=256k") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // The destructor detaches the mount on every exit, including a failed ASSERT, so the temporary
    // directory can be removed; MNT_DETACH unmounts even while files are still open.
    struct Unmount {
        fs::path at;
        ~Unmount() { umount2(at.c_str(), MNT_DETACH); }
    } unmount{disk};
    // The score file is written before the disk is filled, so it has known contents to compare
    // against.
    Write(disk / "Kebda.txt", FourScores);
    {
        std::ofstream filler(disk / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        // 4096-byte blocks are written until a write fails, which leaves the tmpfs full; the
        // closing brace then closes the filler.
        while (filler.write(block.data(), block.size()))
            ;
    }
    fs::current_path(disk);

    TForm1& f = Open();
    SettleDropAndSettle(f);
    ASSERT_EQ(problems.size(), 1) << problems.join("\n---\n").toStdString();
    EXPECT_TRUE(problems[0].contains(QStringLiteral("Nincs elég szabad hely a lemezen"))) << problems[0].toStdString();
    // The message must not carry SQLite's own "disk I/O" wording.
    EXPECT_FALSE(problems[0].contains(QStringLiteral("disk I/O")));
    // The scores still read back unchanged, so a failed save left the old file intact rather than
    // truncated.
    EXPECT_EQ(kebda::ReadScoreFile(disk / "Kebda.txt").Contents.Scores, (kebda::PerPlayer<int>{120, 90, 100, 90}));

    // Freeing the filler makes room, and the next settled deal must save both files without adding
    // a message.
    fs::remove(disk / "filler");
    f.NewGame();
    SettleWithSeatTwoOut(f);
    EXPECT_EQ(problems.size(), 1);
    EXPECT_EQ(kebda::ReadScoreFile(disk / "Kebda.txt").Contents.Scores, f.S.SavedScores);
    form.reset();
    kebda::DealHistory history;
    ASSERT_TRUE(history.Open(QString::fromStdString((disk / "Kebda.db").string())));
    // Of the three settled deals, the two settled while the disk was full left no row, and the one
    // settled after room returned left one.
    EXPECT_EQ(history.Load().size(), 1u);
}

// A lock naming a process on another machine is the player's to take over, or to leave.
TEST_F(StorageProblemsWindow, ALockFromAnotherMachineIsThePlayersToTakeOver)
{
    for (const bool takeOver : {true, false}) {
        SCOPED_TRACE(takeOver ? "taken over" : "left alone");
        Write(ScoreFile(), FourScores);
        // A lock beside the score file holding a process id, this application's name and a host
        // name other than this machine's.
        Write(ScoreFile().string() + ".lock",
              "4242\n" + QCoreApplication::applicationName().toStdString() + "\nanother-machine.example\n");
        QStringList questions;
        problems.clear();
        // The window is built by hand rather than with Open so that AskPlayer is set before show()
        // runs start-up, where the lock is met.
        form = std::make_unique<TForm1>();
        form->ReportProblem = [this](const QString& text) { problems << text; };
        form->AskPlayer = [&](const QString& text) {
            questions << text;
            return takeOver;
        };
        form->FlightPaceMicroseconds = 0;
        form->show();

        // The player is asked exactly once, the question names the other host, and neither answer
        // produces a problem message.
        ASSERT_EQ(questions.size(), 1);
        EXPECT_TRUE(questions[0].contains(QStringLiteral("another-machine.example")));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        form->S.SavedScores = {1, 2, 3, 4};
        form->SavePoint();
        const kebda::PerPlayer<int> saved = kebda::ReadScoreFile(ScoreFile()).Contents.Scores;
        // SavePoint forces a write: after a takeover the file holds the new scores; when the lock
        // is left alone, the file keeps FourScores.
        EXPECT_EQ(saved, takeOver ? (kebda::PerPlayer<int>{1, 2, 3, 4}) : (kebda::PerPlayer<int>{120, 90, 100, 90}));
        form.reset();
        // The lock is removed so the next answer starts from the same state; the score file is
        // rewritten at the top of the loop.
        fs::remove(ScoreFile().string() + ".lock");
    }
}

// Qt's SQLite driver is a package of its own: without it the player is told what is missing,
// once and in the window's language, never Qt's "Driver not loaded".
TEST_F(StorageProblemsWindow, WithoutTheDatabaseDriverTheMessageNamesIt)
{
    const QStringList pluginFolders = QCoreApplication::libraryPaths();
    const QString noPlugins = dir.path() + QStringLiteral("/no-plugins");
    ASSERT_TRUE(QDir().mkpath(noPlugins));
    // Qt's plugin search is pointed at an empty folder so the SQLite driver cannot be found; the
    // original paths are captured first.
    QCoreApplication::setLibraryPaths({noPlugins});
    struct Restore {
        QStringList folders;
        ~Restore()
        {
            // Puts back the plugin paths and the Hungarian language on every exit, including a
            // skip or a failed ASSERT.
            QCoreApplication::setLibraryPaths(folders);
            language::Apply(language::Language::Hungarian);
        }
    } restore{pluginFolders};
    // Qt never forgets a driver it has found; ctest runs each test in a process of its own.
    if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        GTEST_SKIP() << "the driver was loaded earlier in this process";

    const struct {
        language::Language language;
        const char* missing;
        const char* noHistory;
    } cases[] = {
        {language::Language::Hungarian, "Hiányzik a Qt SQLite-illesztőprogramja (Debianon a libqt6sql6-sqlite csomag).",
         "nincs játéktörténet"},
        {language::Language::English, "Qt's SQLite driver is missing (on Debian, the package libqt6sql6-sqlite).",
         "no deal history to show"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.missing);
        // The folder is named after the case's no-history text, which differs per language, so
        // each language starts without a score file or history.
        const fs::path folder = fs::path(dir.path().toStdString()) / c.noHistory;
        fs::create_directory(folder);
        fs::current_path(folder);
        language::Apply(c.language);
        problems.clear();
        TForm1& f = Open();
        SettleDropAndSettle(f);
        f.OnKeyDown(Qt::Key_F3, Qt::NoModifier);
        // One message comes from play and one from F3, and both must name the missing driver in
        // the case's language.
        ASSERT_EQ(problems.size(), 2) << problems.join("\n---\n").toStdString();
        for (const QString& told : problems) {
            EXPECT_TRUE(told.contains(QString::fromUtf8(c.missing))) << told.toStdString();
            EXPECT_FALSE(told.contains(QStringLiteral("Driver not loaded"))) << told.toStdString();
        }
        EXPECT_TRUE(problems[1].contains(QString::fromUtf8(c.noHistory))) << problems[1].toStdString();
        // The missing driver does not stop the score file from being saved.
        EXPECT_EQ(kebda::ReadScoreFile(folder / "Kebda.txt").Contents.Scores, f.S.SavedScores);
        form.reset();
    }
}
