#include "HumanMoves.h"
#include "WindowFixture.h"

#include "game/ScoreFile.h"

#include <numeric>

using WholeDeal = WindowFixture;

TEST_F(WholeDeal, TicksDriveEveryDealToItsSettlementAndTheScoreFile)
{
    TForm1& f = Open(20261213);
    for (int deal = 1; deal <= 4; ++deal) {
        f.NewGame();
        const int before = std::accumulate(f.S.SavedScores.begin(), f.S.SavedScores.end(), 0);
        int ticks = 0;
        while (f.GoTimer.Enabled() && ticks < 400) {
            HumanMoves(f);
            f.Refresh();
            f.GoTimerOn();
            ++ticks;
        }
        ASSERT_TRUE(f.S.GameOver) << "deal " << deal;
        ASSERT_FALSE(f.GoTimer.Enabled());

        int winners = 0;
        for (int p = 1; p <= 4; ++p) {
            winners += f.S.CardsLeft[p] == 0;
            EXPECT_EQ(f.SmileImage(p)->Visible(), f.S.CardsLeft[p] == 0);
        }
        EXPECT_GE(winners, 1);
        const int after = std::accumulate(f.S.SavedScores.begin(), f.S.SavedScores.end(), 0);
        EXPECT_TRUE(after == before || after == before + 400) << before << " → " << after;

        const kebda::ReadOutcome saved = kebda::ReadScoreFile(ScoreFile());
        ASSERT_EQ(saved.Status, kebda::ReadStatus::Read);
        EXPECT_EQ(saved.Contents.Scores, f.S.SavedScores);
        EXPECT_EQ(saved.Contents.PicturePaths[3], kebda::NoPicture);
    }
    EXPECT_TRUE(problems.isEmpty());
}

TEST_F(WholeDeal, ATickDuringTheSaveFailureMessageDoesNotSettleTwice)
{
    TForm1& f = Open(5);
    f.NewGame();
    // The score file turns into something that cannot be written, and while its message is
    // up the timer ticks again, as it does under a modal message box.
    std::filesystem::remove(ScoreFile());
    std::filesystem::create_directory(ScoreFile());
    f.ReportProblem = [&](const QString& text) {
        problems << text;
        const kebda::PerPlayer<int> settled = f.S.Scores;
        f.GoTimerOn();
        EXPECT_EQ(f.S.Scores, settled);
    };
    int ticks = 0;
    while (f.GoTimer.Enabled() && ticks++ < 400) {
        HumanMoves(f);
        f.Refresh();
        f.GoTimerOn();
    }
    ASSERT_TRUE(f.S.GameOver);
    EXPECT_EQ(problems.size(), 1);
}

// The last card is down and the tick that settles the deal has not come yet: a new deal asked
// for now settles this one first, its points saved, rather than throwing it away.
TEST_F(WholeDeal, ANewDealAskedForBeforeTheSettlingTickSettlesTheLastOneFirst)
{
    TForm1& f = Open(20261213);
    f.NewGame();
    int ticks = 0;
    while (!f.S.GameOver && ticks++ < 400) {
        HumanMoves(f);
        f.Refresh();
        f.GoTimerOn();
    }
    ASSERT_TRUE(f.S.GameOver);
    ASSERT_TRUE(f.GoTimer.Enabled()) << "the deal was settled in the tick of its last card";
    const kebda::PerPlayer<int> before = f.S.SavedScores;

    f.NewGame();
    EXPECT_NE(f.S.SavedScores, before);
    const kebda::ReadOutcome saved = kebda::ReadScoreFile(ScoreFile());
    ASSERT_EQ(saved.Status, kebda::ReadStatus::Read);
    EXPECT_EQ(saved.Contents.Scores, f.S.SavedScores);
    EXPECT_FALSE(f.S.GameOver);
}
