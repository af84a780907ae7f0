#include "FilePermissionsApply.h"
#include "WindowFixture.h"

#include "game/ScoreFile.h"

#include <QCoreApplication>

#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    return all.str();
}

void Write(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string EightLines = "  250\r\n   30\r\n  -40\r\n  160\r\n/home/ana/kep.jpg\r\n" + kebda::NoPicture + "\r\n" +
                               kebda::NoPicture + "\r\n" + kebda::NoPicture + "\r\n";

// A settlement's save, with scores that differ from whatever the file holds.
void SaveNewScores(TForm1& f)
{
    f.S.SavedScores = {1, 2, 3, 4};
    f.SavePoint();
}

} // namespace

using ScoreFileSafety = WindowFixture;

TEST_F(ScoreFileSafety, AFileThatCannotBeReadIsNeverReplaced)
{
    TForm1& f = [this]() -> TForm1& {
        Write(ScoreFile(), EightLines);
        fs::permissions(ScoreFile(), fs::perms::none);
        FilePermissionsApply permissions;
        return Open();
    }();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("nem olvasható")));
    EXPECT_TRUE(problems[0].contains(QStringLiteral("nem lesznek elmentve")));
    EXPECT_EQ(f.S.Scores, (kebda::PerPlayer<int>{100, 100, 100, 100}));

    // Play goes on in memory; saves are skipped without a word.
    SaveNewScores(f);
    SaveNewScores(f);
    EXPECT_EQ(problems.size(), 1);
    fs::permissions(ScoreFile(), fs::perms::owner_read);
    EXPECT_EQ(Contents(ScoreFile()), EightLines);
    EXPECT_EQ(fs::status(ScoreFile()).permissions(), fs::perms::owner_read);
}

// A directory named Kebda.txt cannot be read either; nothing is written in its place.
TEST_F(ScoreFileSafety, ADirectoryInPlaceOfTheFileIsReportedOnce)
{
    fs::create_directory(ScoreFile());
    TForm1& f = Open();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("nem lesznek elmentve")));
    SaveNewScores(f);
    EXPECT_EQ(problems.size(), 1);
    EXPECT_TRUE(fs::is_empty(ScoreFile()));
}

// A link into a folder that does not exist: the file can be neither created nor written.
TEST_F(ScoreFileSafety, AFileThatCanBeNeitherCreatedNorWrittenIsReportedOncePerRun)
{
    fs::create_symlink(dir.filePath(QStringLiteral("gone/Kebda.txt")).toStdString(), ScoreFile());
    TForm1& f = Open();
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems[0].contains(QStringLiteral("nem lesznek elmentve")));
    SaveNewScores(f);
    SaveNewScores(f);
    EXPECT_EQ(problems.size(), 1);
    EXPECT_EQ(f.S.Scores, (kebda::PerPlayer<int>{100, 100, 100, 100}));

    // Once the folder is there the scores are saved through the link again.
    fs::create_directory(dir.filePath(QStringLiteral("gone")).toStdString());
    SaveNewScores(f);
    EXPECT_EQ(problems.size(), 1);
    EXPECT_TRUE(fs::is_symlink(ScoreFile()));
    EXPECT_EQ(kebda::ReadScoreFile(ScoreFile()).Contents.Scores, (kebda::PerPlayer<int>{1, 2, 3, 4}));
}

TEST_F(ScoreFileSafety, ASecondWindowOnTheSameFilePlaysWithoutSaving)
{
    Write(ScoreFile(), EightLines);
    TForm1& first = Open();
    ASSERT_TRUE(problems.isEmpty());

    QStringList secondProblems;
    auto second = std::make_unique<TForm1>();
    second->ReportProblem = [&secondProblems](const QString& text) { secondProblems << text; };
    second->show();
    ASSERT_EQ(secondProblems.size(), 1);
    EXPECT_TRUE(secondProblems[0].contains(QStringLiteral("másik Kebda ablak")));
    EXPECT_EQ(second->S.SavedScores, (kebda::PerPlayer<int>{250, 30, -40, 160}));

    second->S.SavedScores = {7, 7, 7, 7};
    second->S.PicturePaths[2] = "/home/ana/other.jpg";
    second->SavePoint();
    EXPECT_EQ(Contents(ScoreFile()), EightLines);
    EXPECT_EQ(secondProblems.size(), 1);

    SaveNewScores(first);
    EXPECT_EQ(kebda::ReadScoreFile(ScoreFile()).Contents.Scores, (kebda::PerPlayer<int>{1, 2, 3, 4}));
    EXPECT_TRUE(problems.isEmpty());

    // The lock goes with its window: a window opened afterwards saves.
    second.reset();
    form.reset();
    TForm1& third = Open();
    EXPECT_TRUE(problems.isEmpty());
    third.S.SavedScores = {9, 9, 9, 9};
    third.SavePoint();
    EXPECT_EQ(kebda::ReadScoreFile(ScoreFile()).Contents.Scores, (kebda::PerPlayer<int>{9, 9, 9, 9}));
}

// A lock left behind by a run that crashed names a process that is gone.
TEST_F(ScoreFileSafety, ALockLeftByACrashedRunIsTakenOver)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    Write(ScoreFile().string() + ".lock",
          std::to_string(child) + "\n" + QCoreApplication::applicationName().toStdString() + "\n" + host + "\n");
    Write(ScoreFile(), EightLines);

    TForm1& f = Open();
    EXPECT_TRUE(problems.isEmpty());
    SaveNewScores(f);
    EXPECT_EQ(kebda::ReadScoreFile(ScoreFile()).Contents.Scores, (kebda::PerPlayer<int>{1, 2, 3, 4}));

    // The lock is this window's now.
    QStringList secondProblems;
    TForm1 second;
    second.ReportProblem = [&secondProblems](const QString& text) { secondProblems << text; };
    second.show();
    EXPECT_EQ(secondProblems.size(), 1);
}
