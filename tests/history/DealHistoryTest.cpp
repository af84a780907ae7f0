/*
 * Tests DealHistory against real SQLite files in scratch folders made by HistoryFiles. Rows and
 * analysis marks must survive reopening, and files of earlier schema versions are migrated in
 * place. A process that dies mid-transaction loses only its uncommitted change. Files it cannot
 * use are reported through a HistoryProblem and left byte for byte as they were. HistoryFiles' own
 * connection seeds, inspects or locks a file alongside the DealHistory under test.
 */
#include "history/DealHistory.h"

#include "HistoryFiles.h"
#include "history/HistorySchema.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kebda {
namespace {

using test::HistoryFiles;
using test::SampleRow;

TEST(DealHistory, KeepsEveryRowAcrossRunsInWalModeAtTheCurrentVersion)
{
    HistoryFiles files;
    // The abandoned, auction, gains, topped-up, level and practice fields all differ from
    // SampleRow's, so each must survive the round trip.
    HistoryRow abandoned = SampleRow(3, 0);
    abandoned.Deal.Abandoned = true;
    abandoned.Deal.Auction = AuctionOutcome::Sold;
    abandoned.Deal.Gains = {0, 0, 0, 0};
    abandoned.Deal.ToppedUp = true;
    abandoned.Level = "erős";
    abandoned.Practice = true;
    const std::vector<HistoryRow> rows = {SampleRow(1), SampleRow(2, 4), abandoned};
    {
        // This DealHistory is destroyed before the second one opens, so the rows must come back
        // from the file.
        DealHistory history;
        ASSERT_TRUE(history.Open(files.Path())) << history.Detail().toStdString();
        for (const HistoryRow& row : rows)
            ASSERT_TRUE(history.Record(row));
    }
    DealHistory again;
    ASSERT_TRUE(again.Open(files.Path()));
    const std::vector<HistoryRow> loaded = again.Load();
    EXPECT_EQ(loaded, rows);
    for (std::size_t i = 0; i < loaded.size(); ++i)
        EXPECT_EQ(loaded[i].Id, static_cast<std::int64_t>(i + 1)) << "each row is known by its key";
    EXPECT_EQ(files.Scalar(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
    EXPECT_EQ(files.Scalar(QStringLiteral("PRAGMA user_version")).toInt(), DealHistory::SchemaVersion);

    // Clearing leaves the file usable: a new row still records and loads.
    ASSERT_TRUE(again.Clear());
    EXPECT_TRUE(again.Load().empty());
    EXPECT_TRUE(again.Record(SampleRow(4)));
    EXPECT_EQ(again.Load().size(), 1u);
}

// An analysis's marks join their deal's row; a later analysis replaces them, and clearing the
// history clears them too.
TEST(DealHistory, KeepsTheMarksOfAnAnalysedDealWithItsRow)
{
    HistoryFiles files;
    DealHistory history;
    ASSERT_TRUE(history.Open(files.Path())) << history.Detail().toStdString();
    // Record also takes a batch of rows, and LastRecorded then gives the key of the last one.
    ASSERT_TRUE(history.Record(std::vector<HistoryRow>{SampleRow(1), SampleRow(2), SampleRow(3)}));
    const std::vector<HistoryRow> rows = history.Load();
    EXPECT_EQ(history.LastRecorded(), rows.back().Id);
    ASSERT_TRUE(history.RecordMarks(rows[1].Id, {4.5, 2, 1}));
    ASSERT_TRUE(history.RecordMarks(rows[2].Id, {9.0, 3, 3}));
    // A second RecordMarks for the same row replaces its marks rather than adding a second set.
    ASSERT_TRUE(history.RecordMarks(rows[2].Id, {1.25, 1, 0}));
    const std::vector<HistoryRow> marked = history.Load();
    ASSERT_EQ(marked.size(), 3u);
    EXPECT_EQ(marked[0].Marks, std::nullopt);
    EXPECT_EQ(marked[1].Marks, (DealMarks{4.5, 2, 1}));
    EXPECT_EQ(marked[2].Marks, (DealMarks{1.25, 1, 0}));
    ASSERT_TRUE(history.Clear());
    ASSERT_TRUE(history.Record(SampleRow(4)));
    EXPECT_EQ(history.Load().front().Marks, std::nullopt) << "no marks outlive their deal";
}

TEST(DealHistory, MigratesAFileOfTheFirstVersionKeepingItsDeals)
{
    HistoryFiles files;
    // MigrationStep(0) gives the statements of the first schema. The inserted row has one column
    // per first-version field and no level.
    QStringList firstVersion = MigrationStep(0);
    firstVersion << QStringLiteral("INSERT INTO deals VALUES (7, 1780000000, 2, 'bought', 5, 2, 0, 1, 2,"
                                   " 9, -1, -3, -5, 109, 99, 97, 95, 0, 31)")
                 << QStringLiteral("PRAGMA user_version=1");
    files.Exec(firstVersion);

    DealHistory history;
    ASSERT_TRUE(history.Open(files.Path())) << history.Detail().toStdString();
    ASSERT_TRUE(history.Record(SampleRow(1)));
    const std::vector<HistoryRow> rows = history.Load();
    ASSERT_EQ(rows.size(), 2u);
    // The migrated row takes ClassicLevel and keeps its key 7, which places it before the row just
    // recorded.
    HistoryRow old;
    old.EndedAt = 1780000000;
    old.Level = ClassicLevel;
    old.Deal = {false, 2, AuctionOutcome::Bought, 5, 2, false, 1, 2, {9, -1, -3, -5}, {109, 99, 97, 95}, false, 31};
    EXPECT_EQ(rows[0], old);
    EXPECT_EQ(rows[0].Id, 7);
    EXPECT_EQ(rows[1], SampleRow(1));
    EXPECT_EQ(files.Scalar(QStringLiteral("PRAGMA user_version")).toInt(), DealHistory::SchemaVersion);
    EXPECT_EQ(files.Scalar(QStringLiteral("SELECT id FROM deals ORDER BY id LIMIT 1")), QStringLiteral("7"));
}

TEST(DealHistory, ADealAbandonedBeforeItsFirstCardReadsUnsettledInNewRowsAndMigratedOnes)
{
    HistoryFiles files;
    // A file of the second version: a deal abandoned in the auction (no move), one abandoned
    // in play and a settled one.
    QStringList secondVersion = MigrationStep(0) + MigrationStep(1);
    // The seventh column marks a deal abandoned and the last but one counts its moves. Row 1 is
    // abandoned with no moves; row 2 is abandoned after six.
    secondVersion << QStringLiteral("INSERT INTO deals VALUES (1, 1780000000, 2, 'declined', 4, 2, 1, 0, 0,"
                                    " 0, 0, 0, 0, 100, 100, 100, 100, 0, 0, 'klasszikus')")
                  << QStringLiteral("INSERT INTO deals VALUES (2, 1780000060, 3, 'sold', 5, 3, 1, 0, 0,"
                                    " 0, 0, 0, 0, 100, 100, 100, 100, 0, 6, 'eros')")
                  << QStringLiteral("INSERT INTO deals VALUES (3, 1780000120, 4, 'kept', 3, 4, 0, 2, 1,"
                                    " -2, 7, -3, -2, 98, 107, 97, 98, 0, 25, 'klasszikus')")
                  << QStringLiteral("PRAGMA user_version=2");
    files.Exec(secondVersion);

    DealHistory history;
    ASSERT_TRUE(history.Open(files.Path())) << history.Detail().toStdString();
    // A new abandoned row with no moves is recorded as Unsettled with no price and no other seat,
    // the same shape migration gives row 1.
    HistoryRow unsettled = SampleRow(4, 0);
    unsettled.Deal.Abandoned = true;
    unsettled.Deal.Auction = AuctionOutcome::Unsettled;
    unsettled.Deal.Price = 0;
    unsettled.Deal.OtherSeat = 0;
    unsettled.Deal.Moves = 0;
    ASSERT_TRUE(history.Record(unsettled));

    const std::vector<HistoryRow> rows = history.Load();
    ASSERT_EQ(rows.size(), 4u);
    // Migration turns row 1's declined auction into Unsettled and clears its price and other seat,
    // but keeps its starter.
    EXPECT_EQ(rows[0].Deal.Auction, AuctionOutcome::Unsettled);
    EXPECT_EQ(rows[0].Deal.Price, 0);
    EXPECT_EQ(rows[0].Deal.OtherSeat, 0);
    EXPECT_EQ(rows[0].Deal.Starter, 2);
    EXPECT_EQ(rows[1].Deal.Auction, AuctionOutcome::Sold) << "abandoned in play: the start was settled";
    EXPECT_EQ(rows[1].Deal.Price, 5);
    EXPECT_EQ(rows[1].Level, ErosLevel);
    EXPECT_EQ(rows[2].Deal.Auction, AuctionOutcome::Kept);
    EXPECT_EQ(rows[2].Deal.Price, 3);
    EXPECT_EQ(rows[3], unsettled);
    EXPECT_EQ(files.Scalar(QStringLiteral("PRAGMA user_version")).toInt(), DealHistory::SchemaVersion);
}

TEST(DealHistory, AProcessDyingInTheMiddleOfADealLosesOnlyThatDeal)
{
    HistoryFiles files;
    // The death test runs the block in a child process. The child records two rows, then opens a
    // transaction on the test's own connection that deletes them. It ends with std::_Exit, which
    // runs no destructors, so nothing commits or closes. Exit code 9 shows the child got that far;
    // code 1 means its setup failed.
    EXPECT_EXIT(
        {
            DealHistory history;
            if (!history.Open(files.Path()) || !history.Record(SampleRow(1)) || !history.Record(SampleRow(2)))
                std::_Exit(1);
            files.Exec({QStringLiteral("BEGIN"), QStringLiteral("DELETE FROM deals"),
                        QStringLiteral("INSERT INTO deals SELECT * FROM deals")});
            std::_Exit(9);
        },
        testing::ExitedWithCode(9), "");
    // Reopened in the parent, the file holds both committed rows and none of the uncommitted
    // deletion.
    DealHistory history;
    ASSERT_TRUE(history.Open(files.Path()));
    EXPECT_EQ(history.Load(), (std::vector<HistoryRow>{SampleRow(1), SampleRow(2)}));
}

// Runs `attempt` as a user who may not write the file, also when the tests run as root.
bool AsReader(const std::function<bool()>& attempt)
{
    // setfsuid changes only the user id that file access is checked against, and returns the
    // previous one so it can be restored. A process that is not root is already refused by the
    // permissions, so it runs attempt as it is.
    const bool root = geteuid() == 0;
    const int previous = root ? setfsuid(65534) : 0;
    const bool result = attempt();
    if (root)
        setfsuid(previous);
    return result;
}

TEST(DealHistory, AFileItCannotUseIsReportedLeftAsItWasAndRecordsNothingMore)
{
    struct Case {
        const char* name;
        std::function<void(HistoryFiles&)> prepare;
        HistoryProblem problem;
        bool asReader = false;
    };
    // Creates a valid history file holding one row, the starting point of most cases.
    const auto existing = [](HistoryFiles& files) {
        DealHistory history;
        ASSERT_TRUE(history.Open(files.Path()));
        ASSERT_TRUE(history.Record(SampleRow(1)));
    };
    const Case cases[] = {
        {"locked by another writer",
         [&](HistoryFiles& files) {
             // The test's connection keeps this write transaction open, so the file stays locked
             // while DealHistory tries to use it.
             existing(files);
             files.Exec({QStringLiteral("BEGIN IMMEDIATE"), QStringLiteral("DELETE FROM deals")});
         },
         HistoryProblem::Locked},
        {"read-only",
         [&](HistoryFiles& files) {
             existing(files);
             QFile::setPermissions(files.Path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
             // The folder loses its write bit as well, so no file can be created beside the
             // history. The case runs under AsReader because root would pass these permission
             // checks.
             QFile::setPermissions(QFileInfo(files.Path()).path(), QFile::ReadOwner | QFile::ExeOwner |
                                                                       QFile::ReadOther | QFile::ExeOther);
         },
         HistoryProblem::ReadOnly, true},
        {"not a database", [](HistoryFiles& files) { files.Write(QByteArray(5000, 'x')); }, HistoryProblem::Corrupt},
        {"damaged header",
         [&](HistoryFiles& files) {
             existing(files);
             QByteArray bytes = files.Bytes();
             // Zeroes the first 16 bytes, the header string every SQLite file begins with.
             bytes.replace(0, 16, QByteArray(16, '\0'));
             files.Write(bytes);
         },
         HistoryProblem::Corrupt},
        {"newer schema",
         [](HistoryFiles& files) {
             // Leaves a fresh file whose user_version is one above the version DealHistory knows.
             files.Exec({QStringLiteral("PRAGMA user_version=%1").arg(DealHistory::SchemaVersion + 1)});
         },
         HistoryProblem::NewerSchema},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HistoryFiles files;
        c.prepare(files);
        // The bytes are taken after preparation, so the final check is that DealHistory wrote
        // nothing to the file.
        const QByteArray before = files.Bytes();

        DealHistory history;
        const auto use = [&] { return history.Open(files.Path()) && history.Record(SampleRow(2)); };
        // Open followed by a first Record must fail. Once a problem is set, later Record calls
        // fail and Load gives nothing.
        EXPECT_FALSE(c.asReader ? AsReader(use) : use());
        EXPECT_EQ(history.Problem(), c.problem) << history.Detail().toStdString();
        EXPECT_FALSE(history.Record(SampleRow(3)));
        EXPECT_TRUE(history.Load().empty());
        EXPECT_EQ(files.Bytes(), before);
    }
}

// A pipe or a device in the place of the history or of a file SQLite keeps beside it would
// hold the game up for ever: refused before SQLite opens anything.
TEST(DealHistory, ANameThatIsNoPlainFileIsRefusedWithoutWaiting)
{
    // Each suffix puts a FIFO in a new folder, the empty one at the history's own name and the
    // others beside it. Open must refuse in every case.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        SCOPED_TRACE(suffix);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Kebda.db"));
        ASSERT_EQ(mkfifo(QFile::encodeName(path + QString::fromLatin1(suffix)).constData(), 0600), 0);
        DealHistory history;
        EXPECT_FALSE(history.Open(path));
        EXPECT_EQ(history.Problem(), HistoryProblem::NotAPlainFile);
    }
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Kebda.db"));
    // A symbolic link to a device is refused the same way.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path));
    DealHistory history;
    EXPECT_FALSE(history.Open(path));
    EXPECT_EQ(history.Problem(), HistoryProblem::NotAPlainFile);
}

} // namespace
} // namespace kebda
