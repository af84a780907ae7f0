#include "WindowFixture.h"

#include "ai/Klasszikus.h"
#include "game/ComputerMove.h"
#include "game/DealRecord.h"
#include "game/HeadlessView.h"
#include "game/KeptDealReplay.h"
#include "game/Piles.h"
#include "history/DealHistory.h"
#include "view/KeyboardPlay.h"
#include "view/TableAccessibility.h"

#include <QTest>

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <tuple>

namespace {

namespace fs = std::filesystem;

// What seat 1 does with the start when it may: keep it (or decline a computer's), sell it
// to the top seat, or buy it.
enum class StartChoice { Keep, SellToTheTop, Buy };

// One thing seat 1 does, through the window's own buttons and drop, as a player would.
void SeatOneActs(TForm1& f, StartChoice choice)
{
    kebda::GameState& s = f.S;
    if (s.Turn == 0) {
        (choice == StartChoice::Buy && s.StartPrice[1] > 0 ? f.SL1 : f.PASS)->click();
        return;
    }
    if (s.Turn != 1)
        return;
    if (s.StartCard == kebda::NoStartCard && choice == StartChoice::SellToTheTop && s.StartPrice[3] > 0) {
        f.SL3->click();
        return;
    }
    const int slot = kebda::SeatOneAdvice(s, f.B, f);
    if (slot == 0) {
        f.PASS->click();
        return;
    }
    for (int pile = 1; pile <= 4 && !kebda::PutDown(s, f.B, f, pile, slot); ++pile)
        ;
}

// Everything the table shows of a deal.
auto TableOf(const TForm1& f)
{
    const kebda::GameState& s = f.S;
    return std::tuple(s.Hands, s.PlayedCards, s.CardsLeft, s.Piles, s.Turn, s.Starter, s.Buyer, s.StartPrice,
                      s.StartCard, s.Scores, s.DealGains, s.SavedScores, f.B.PileCard, f.B.HandTag, f.B.HandVisible,
                      f.B.Offer, f.B.Pass, f.B.ScoreCaption, f.LevelInPlay());
}

struct Moment {
    const char* name;
    std::uint64_t seed;
    bool computerStarts;  // a second deal, which the seat on the right starts
    StartChoice choice;
    std::function<bool(const kebda::GameState&)> reached;
};

bool InPlay(const kebda::GameState& s) { return s.StartCard != kebda::NoStartCard && !s.GameOver; }

const Moment Moments[] = {
    {"before the auction", 3, false, StartChoice::Keep, [](const kebda::GameState&) { return true; }},
    {"after a sale", 3, false, StartChoice::SellToTheTop,
     [](const kebda::GameState& s) { return s.Deal.Auction == kebda::AuctionOutcome::Sold; }},
    {"after a purchase", 5, true, StartChoice::Buy,
     [](const kebda::GameState& s) { return s.Deal.Auction == kebda::AuctionOutcome::Bought; }},
    {"a computer to move mid-play", 3, false, StartChoice::Keep,
     [](const kebda::GameState& s) { return InPlay(s) && s.Deal.Moves >= 6 && s.Turn >= 2 && s.Turn <= 4; }},
    {"the human to move", 3, false, StartChoice::Keep,
     [](const kebda::GameState& s) { return InPlay(s) && s.Deal.Moves >= 4 && s.Turn == 1; }},
    {"a pass pending", 3, false, StartChoice::Keep,
     [](const kebda::GameState& s) { return InPlay(s) && s.Turn > kebda::PauseTurnOffset; }},
};

class KeptDeal : public WindowFixture {
protected:
    // A window in a folder of its own, its deals shuffled from `seed`.
    TForm1& OpenIn(const fs::path& folder, std::uint64_t seed)
    {
        fs::create_directories(folder);
        fs::current_path(folder);
        return Open(seed);
    }

    // Seat 1 and the clock, until the moment (or the deal's end) comes.
    static void PlayUntil(TForm1& f, const Moment& moment, const std::function<bool(const kebda::GameState&)>& stop)
    {
        for (int step = 0; step < 600 && f.GoTimer.Enabled() && !stop(f.S); ++step) {
            SeatOneActs(f, moment.choice);
            if (stop(f.S) || !f.GoTimer.Enabled())
                return;
            f.GoTimerOn();
        }
    }

    static std::vector<kebda::HistoryRow> RowsIn(const fs::path& folder)
    {
        kebda::DealHistory history;
        return history.Open(QString::fromStdString((folder / "Kebda.db").string())) ? history.Load()
                                                                                    : std::vector<kebda::HistoryRow>();
    }

    static std::vector<kebda::DealFacts> HistoryIn(const fs::path& folder)
    {
        std::vector<kebda::DealFacts> deals;
        for (const kebda::HistoryRow& row : RowsIn(folder))
            deals.push_back(row.Deal);
        return deals;
    }

    // A deal's record played again out of sight from the scores it was dealt with: how it ended.
    static std::optional<kebda::DealFacts> Replayed(const std::string& record, const kebda::PerPlayer<int>& scores)
    {
        const std::optional<kebda::KeptDeal> deal = kebda::ParseDealRecord(record);
        if (!deal)
            return std::nullopt;
        kebda::Klasszikus classic;
        kebda::GameState s;
        s.Players.fill(&classic);
        s.SavedScores = s.Scores = scores;
        kebda::Board board;
        kebda::HeadlessView view;
        std::optional<kebda::DealFacts> ended;
        view.OnDealEnded = [&ended](const kebda::DealFacts& facts) { ended = facts; };
        if (!kebda::ReplayKeptDeal(s, board, view, *deal))
            return std::nullopt;
        return ended;
    }
};

} // namespace

// Quit at any moment of a deal and start again: the deal goes on where it stood, and ends as
// the same deal played straight through, in the scores and in the history.
TEST_F(KeptDeal, ADealQuitAtAnyMomentGoesOnAndEndsAsIfPlayedStraightThrough)
{
    const auto never = [](const kebda::GameState&) { return false; };
    for (const Moment& moment : Moments) {
        SCOPED_TRACE(moment.name);
        const fs::path root = fs::path(dir.path().toStdString()) / moment.name;

        TForm1& straight = OpenIn(root / "straight", moment.seed);
        if (moment.computerStarts)
            straight.NewGame();
        straight.NewGame();
        PlayUntil(straight, moment, never);
        ASSERT_TRUE(straight.S.GameOver);
        const kebda::PerPlayer<int> scores = straight.S.SavedScores;
        form->close();
        form.reset();

        TForm1& quit = OpenIn(root / "quit", moment.seed);
        if (moment.computerStarts)
            quit.NewGame();
        quit.NewGame();
        PlayUntil(quit, moment, moment.reached);
        ASSERT_TRUE(moment.reached(quit.S)) << "the deal never came to that moment";
        const auto table = TableOf(quit);
        quit.close();
        form.reset();

        TForm1& continued = OpenIn(root / "quit", moment.seed);
        EXPECT_TRUE(TableOf(continued) == table);
        // The keys are the hand's, and the window, once active, says the level, that the
        // deal goes on and whose move it is.
        EXPECT_EQ(continued.focusWidget(), &continued.Keyboard->Hand());
        continued.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&continued));
        const auto& told = continued.Accessibility->Announcements();
        const auto resumed = std::find_if(told.begin(), told.end(), [](const QString& text) {
            return text.startsWith(QStringLiteral("Kebda, klasszikus szint. A megszakadt osztás folytatódik."));
        });
        ASSERT_NE(resumed, told.end());
        if (InPlay(continued.S)) {
            EXPECT_TRUE(resumed->endsWith(continued.S.Turn == 1 ? QStringLiteral(" Te jössz.") : QStringLiteral(" következik.")))
                << resumed->toStdString();
        }
        EXPECT_EQ(continued.GoTimer.Enabled(), !continued.S.GameOver);
        PlayUntil(continued, moment, never);
        ASSERT_TRUE(continued.S.GameOver);
        EXPECT_EQ(continued.S.SavedScores, scores);
        form->close();
        form.reset();

        const std::vector<kebda::DealFacts> history = HistoryIn(root / "straight");
        ASSERT_EQ(history.size(), moment.computerStarts ? 2u : 1u);
        EXPECT_FALSE(history.back().Abandoned);
        EXPECT_EQ(HistoryIn(root / "quit"), history);
        EXPECT_FALSE(fs::exists(root / "quit" / "Kebda.deal"));

        // The history records the deal whole, the same however often it was quit, and the
        // record plays it again to the same end.
        const std::string record = RowsIn(root / "straight").back().Record;
        EXPECT_EQ(RowsIn(root / "quit").back().Record, record);
        EXPECT_EQ(Replayed(record, {100, 100, 100, 100}), history.back()) << record;
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// A kept deal that does not fit is set aside with one message that says why, under a name of
// its own beside the ones set aside before, and start-up goes on as ever.
TEST_F(KeptDeal, AKeptDealThatDoesNotFitIsSetAsideWithOneTrueMessage)
{
    const auto rewrite = [](std::function<std::string(const std::string&)> spoil) {
        return [spoil](const fs::path& file, const std::string& kept) {
            ASSERT_TRUE(kebda::ReplaceWholeFile(file, spoil(kept)).Ok);
        };
    };
    const auto otherScores = [](const std::string& kept) {
        std::string other = kept;
        other.replace(other.find("scores 1") + 7, 1, "9");
        return other;
    };
    const struct {
        const char* name;
        std::function<void(const fs::path& file, const std::string& kept)> spoil;
        const char* told;
        const char* asideAs;
    } cases[] = {
        {"damaged", rewrite([](const std::string& kept) { return kept.substr(0, kept.size() / 2); }), "sérült",
         "Kebda.deal.set-aside"},
        {"newer", rewrite([](const std::string&) { return std::string("Kebda kept deal 99\n"); }), "újabb",
         "Kebda.deal.set-aside"},
        {"edited scores", rewrite(otherScores), "kézzel átírták", "Kebda.deal.set-aside"},
        {"another folder's with other scores",
         rewrite([otherScores](const std::string& kept) {
             std::string other = otherScores(kept);
             other.replace(other.find("score-file ") + 11, 1, "/elsewhere/");
             return other;
         }),
         "másik mappa", "Kebda.deal.set-aside"},
        {"a pipe",
         [](const fs::path& file, const std::string&) {
             fs::remove(file);
             ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
         },
         "cső", "Kebda.deal.set-aside"},
        {"a folder beside a folder set aside before",
         [](const fs::path& file, const std::string&) {
             fs::remove(file);
             fs::create_directories(file / "x");
             fs::create_directories(file.string() + ".set-aside/y");
         },
         "mappa", "Kebda.deal.set-aside-2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::path(dir.path().toStdString()) / c.name;
        TForm1& f = OpenIn(folder, 3);
        f.NewGame();
        f.GoTimerOn();
        f.close();
        form.reset();
        std::string kept;
        ASSERT_EQ(kebda::ReadWholeFile(folder / "Kebda.deal", kept), 0);
        c.spoil(folder / "Kebda.deal", kept);

        problems.clear();
        TForm1& next = OpenIn(folder, 3);
        ASSERT_EQ(problems.size(), 1);
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.told))) << problems[0].toStdString();
        EXPECT_TRUE(problems[0].contains(QString::fromUtf8(c.asideAs))) << problems[0].toStdString();
        EXPECT_EQ(next.S.PaintMode, kebda::PaintOpeningPicture);
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Kebda.deal")));
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder / c.asideAs)));
        form->close();
        form.reset();
    }
}

// A folder moved or renamed with its files keeps its deal: the scores beside it are the ones
// it was dealt from.
TEST_F(KeptDeal, AFolderMovedWholeKeepsItsDeal)
{
    const fs::path before = fs::path(dir.path().toStdString()) / "before";
    const fs::path after = fs::path(dir.path().toStdString()) / "after";
    TForm1& f = OpenIn(before, 3);
    f.NewGame();
    f.GoTimerOn();
    const auto table = TableOf(f);
    f.close();
    form.reset();
    fs::current_path(dir.path().toStdString());
    fs::rename(before, after);

    TForm1& moved = OpenIn(after, 3);
    EXPECT_TRUE(TableOf(moved) == table);
    EXPECT_TRUE(moved.GoTimer.Enabled());
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// Temporary files that a stop while writing left behind go at the next start: the game's own
// names only, and only files.
TEST_F(KeptDeal, StaleTemporaryFilesOfTheGameGoAtStart)
{
    const fs::path folder = fs::path(dir.path().toStdString()) / "leftovers";
    fs::create_directories(folder);
    const char* stale[] = {"Kebda.deal.tmp-a1B2c3", "Kebda.txt.tmp-XyZ789"};
    const char* others[] = {"Kebda.deal.tmp-a1B2c", "notes.tmp-a1B2c3", "Kebda.deal.tmp-a1B2c3.bak"};
    for (const char* name : stale)
        std::ofstream(folder / name) << "half";
    for (const char* name : others)
        std::ofstream(folder / name) << "mine";
    fs::create_directory(folder / "Kebda.txt.tmp-Folder");

    OpenIn(folder, 3);
    for (const char* name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const char* name : others)
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    EXPECT_TRUE(fs::exists(folder / "Kebda.txt.tmp-Folder"));
}

// Stopped in the middle of a settlement: after the score file was written, before or after
// the history's row, with the deal still kept. The next start finds the deal settled: its row
// is in the history once, nothing is kept, and the game starts as usual without a word.
TEST_F(KeptDeal, ADealSettledJustBeforeTheStopIsInTheHistoryOnce)
{
    for (const bool rowWritten : {false, true}) {
        SCOPED_TRACE(rowWritten ? "after the history's row" : "before the history's row");
        const fs::path folder = fs::path(dir.path().toStdString()) / (rowWritten ? "after" : "before");
        TForm1& f = OpenIn(folder, 3);
        f.NewGame();
        std::string keptBeforeTheLastTick;
        for (int step = 0; step < 600 && f.GoTimer.Enabled(); ++step) {
            SeatOneActs(f, StartChoice::Keep);
            if (!f.GoTimer.Enabled())
                break;
            keptBeforeTheLastTick.clear();
            ASSERT_EQ(kebda::ReadWholeFile(folder / "Kebda.deal", keptBeforeTheLastTick), 0);
            f.GoTimerOn();
        }
        ASSERT_TRUE(f.S.GameOver);
        const kebda::PerPlayer<int> settled = f.S.SavedScores;
        f.close();
        form.reset();
        const std::vector<kebda::DealFacts> history = HistoryIn(folder);
        ASSERT_EQ(history.size(), 1u);

        // As the stop left it: the deal still kept, its row written or not.
        ASSERT_TRUE(kebda::ReplaceWholeFile(folder / "Kebda.deal", keptBeforeTheLastTick).Ok);
        if (!rowWritten) {
            kebda::DealHistory rows;
            ASSERT_TRUE(rows.Open(QString::fromStdString((folder / "Kebda.db").string())));
            ASSERT_TRUE(rows.Clear());
        }

        TForm1& next = OpenIn(folder, 3);
        EXPECT_EQ(next.S.PaintMode, kebda::PaintOpeningPicture);
        EXPECT_EQ(next.S.SavedScores, settled);
        EXPECT_FALSE(fs::exists(folder / "Kebda.deal"));
        EXPECT_FALSE(fs::exists(folder / "Kebda.deal.set-aside"));
        next.close();
        form.reset();
        EXPECT_EQ(HistoryIn(folder), history);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// A practice deal (by number, or a recorded deal from a step of it) is played and kept like
// any deal, marked in the history, never touches the score file, and F2 goes back to the
// scores and the start that count.
TEST_F(KeptDeal, PracticeLeavesTheScoreFileAloneAndF2GoesBackToTheScoresThatCount)
{
    const fs::path folder = fs::path(dir.path().toStdString()) / "practice";
    const auto never = [](const kebda::GameState&) { return false; };
    const Moment& keep = Moments[0];
    TForm1& f = OpenIn(folder, 3);
    f.NewGame();
    PlayUntil(f, keep, never);
    ASSERT_TRUE(f.S.GameOver);
    const kebda::PerPlayer<int> scored = f.S.SavedScores;
    std::string scoreFile;
    ASSERT_EQ(kebda::ReadWholeFile(folder / "Kebda.txt", scoreFile), 0);
    const auto written = fs::last_write_time(folder / "Kebda.txt");

    constexpr int number = 123'456'789;
    f.PlayDealNumber(number);
    EXPECT_TRUE(f.Practising());
    EXPECT_TRUE(f.windowTitle().endsWith(QStringLiteral(" - Gyakorlás"))) << f.windowTitle().toStdString();
    EXPECT_EQ(f.S.Starter, number % 4 + 1);
    EXPECT_EQ(f.S.Scores, scored);
    // Quit in the middle and start again: the practice goes on.
    const Moment& midPlay = Moments[4];
    PlayUntil(f, midPlay, midPlay.reached);
    ASSERT_TRUE(midPlay.reached(f.S));
    const auto table = TableOf(f);
    f.close();
    form.reset();
    TForm1& again = OpenIn(folder, 3);
    EXPECT_TRUE(again.Practising());
    EXPECT_TRUE(TableOf(again) == table);
    PlayUntil(again, midPlay, never);
    ASSERT_TRUE(again.S.GameOver);
    std::string scoreFileAfter;
    ASSERT_EQ(kebda::ReadWholeFile(folder / "Kebda.txt", scoreFileAfter), 0);
    EXPECT_EQ(scoreFileAfter, scoreFile);
    EXPECT_EQ(fs::last_write_time(folder / "Kebda.txt"), written) << "not even written again";

    std::vector<kebda::HistoryRow> rows = RowsIn(folder);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].Practice);
    EXPECT_TRUE(rows[1].Practice);
    EXPECT_FALSE(rows[1].Deal.Abandoned);
    EXPECT_EQ(Replayed(rows[1].Record, scored), rows[1].Deal);

    // The first deal again, from half way, then left by F2 before its end.
    std::optional<kebda::KeptDeal> first = kebda::ParseDealRecord(rows[0].Record);
    ASSERT_TRUE(first);
    first->Steps.resize(first->Steps.size() / 2);
    again.PlayPractice(*first);
    EXPECT_TRUE(again.Practising());
    {
        kebda::Klasszikus classic;
        kebda::GameState s;
        s.Players.fill(&classic);
        kebda::Board board;
        kebda::HeadlessView view;
        ASSERT_TRUE(kebda::ReplayKeptDeal(s, board, view, *first));
        EXPECT_EQ(again.S.Hands, s.Hands);
        EXPECT_EQ(again.S.Piles, s.Piles);
        EXPECT_EQ(again.S.Turn, s.Turn);
    }
    again.NewGame();
    EXPECT_FALSE(again.Practising());
    EXPECT_FALSE(again.windowTitle().contains(QStringLiteral("Gyakorlás")));
    EXPECT_EQ(again.S.Scores, scored);
    rows = RowsIn(folder);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[2].Practice && rows[2].Deal.Abandoned) << "the practice left by F2";
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}

// A settled deal is analysed in the background while play goes on, and what the analysis found
// joins its row; an abandoned deal is not analysed.
TEST_F(KeptDeal, ASettledDealIsAnalysedInTheBackgroundAndItsMarksKept)
{
    const fs::path folder = fs::path(dir.path().toStdString()) / "marks";
    TForm1& f = OpenIn(folder, 3);
    f.NewGame();
    PlayUntil(f, Moments[0], [](const kebda::GameState&) { return false; });
    ASSERT_TRUE(f.S.GameOver);
    f.NewGame();
    f.NewGame();  // the second deal abandoned
    std::vector<kebda::HistoryRow> rows;
    for (int wait = 0; wait < 300 && !(rows.size() == 2 && rows[0].Marks); ++wait) {
        QTest::qWait(100);
        rows = RowsIn(folder);
    }
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_TRUE(rows[0].Marks) << "the settled deal's analysis never came";
    // Each mistake lost a point at least, each blunder three.
    EXPECT_GE(rows[0].Marks->PointsLeft, rows[0].Marks->Mistakes + 3.0 * rows[0].Marks->Blunders);
    EXPECT_FALSE(rows[1].Marks);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
}
