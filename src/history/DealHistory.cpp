/*
 * Keeps the deal history in an SQLite database through Qt's SQL module, each object under a
 * connection name of its own. Open checks the file and its companion files, opens the connection,
 * refuses a newer schema, switches to WAL with full syncing and migrates an older schema inside
 * one immediate transaction. Record, RecordMarks, Clear and Load act only while IsOpen holds.
 * Every failure goes through Fail, which stores the problem and closes the connection, so later
 * calls return false or nothing. Load skips Qt's query layer and steps the driver's raw SQLite
 * handle instead.
 */
#include "history/DealHistory.h"

#include "history/HistorySchema.h"

#include <QAtomicInt>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSqlError>
#include <QSqlDriver>
#include <QSqlQuery>

#include <sqlite3.h>
#include <sys/stat.h>

#include <string_view>

namespace kebda {

namespace {

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode {
    Busy = 5,
    LockedTable = 6,
    ReadOnlyDb = 8,
    IoError = 10,
    CorruptDb = 11,
    Full = 13,
    CantOpen = 14,
    NotADb = 26
};

// A write that failed for want of room: SQLite says so, or says only "disk I/O error" while
// the disk holding the file has no room left.
bool OutOfRoom(int code, const QString& path)
{
    // Less than 64 KiB free on the volume of the file's folder is taken as no room.
    constexpr qint64 Room = 64 * 1024;
    return code == Full || (code == IoError && QStorageInfo(QFileInfo(path).absolutePath()).bytesAvailable() < Room);
}

HistoryProblem Classify(const QSqlError& error, const QString& path)
{
    bool ok = false;
    // The native code may be an extended SQLite code, and masking with 0xff keeps its primary
    // code: 266, an I/O read error, becomes 10. An empty or non-numeric code gives Other.
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return HistoryProblem::Other;
    // Room is checked before the switch so that an I/O error on a nearly full disk counts as
    // DiskFull, which HistoryRecorder retries, rather than Other.
    if (OutOfRoom(code, path))
        return HistoryProblem::DiskFull;
    switch (code) {
    case Busy:
    case LockedTable:
        return HistoryProblem::Locked;
    case ReadOnlyDb:
    case CantOpen:
        return HistoryProblem::ReadOnly;
    case CorruptDb:
    case NotADb:
        return HistoryProblem::Corrupt;
    default:
        return HistoryProblem::Other;
    }
}

QString NewConnectionName()
{
    // Qt keeps connections in one process-wide registry by name, so each DealHistory needs a
    // distinct name. The atomic counter gives kebda-history-0, -1 and so on, even when objects are
    // made on several threads.
    static QAtomicInt next = 0;
    return QStringLiteral("kebda-history-%1").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

DealHistory::DealHistory() : connection_(NewConnectionName()) {}

DealHistory::~DealHistory()
{
    // A connection without its driver is registered too.
    if (QSqlDatabase::contains(connection_)) {
        // db_ is closed and reset to an empty handle before removeDatabase, so that no handle to
        // the connection is still held when Qt removes it.
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool DealHistory::Fail(const QSqlError& error)
{
    // The database's file name is passed so that OutOfRoom can measure the free space of the disk
    // that holds it.
    return Fail(Classify(error, db_.databaseName()), error.text());
}

bool DealHistory::Fail(HistoryProblem problem, const QString& detail)
{
    // IsOpen needs problem_ to be None, and nothing in this class sets it back, so after the first
    // failure the object stays off. Closing also drops any transaction still open.
    problem_ = problem;
    detail_ = detail;
    if (db_.isOpen())
        db_.close();
    return false;
}

bool DealHistory::Run(const QString& statement)
{
    QSqlQuery query(db_);
    // Yields true on success, otherwise false through Fail, which lets callers chain steps with
    // &&.
    return query.exec(statement) || Fail(query.lastError());
}

bool DealHistory::Open(const QString& path)
{
    if (QFileInfo(path).isDir())
        return Fail(HistoryProblem::NotAFile, QStringLiteral("directory"));
    // SQLite opens its own files beside the history as well.
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        struct stat file {};
        if (stat(QFile::encodeName(path + suffix).constData(), &file) == 0 && !S_ISREG(file.st_mode))
            return Fail(HistoryProblem::NotAPlainFile, QFileInfo(path + suffix).fileName());
    }
    // The connection is registered under connection_ even when the driver is missing, which is why
    // the destructor checks contains.
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    // Without the driver Qt's own words are "Driver not loaded", twice.
    if (!db_.isValid())
        return Fail(HistoryProblem::NoDriver, QStringLiteral("no Qt SQLite driver (QSQLITE)"));
    db_.setDatabaseName(path);
    // Another window writing its deal at the same moment is waited for, briefly.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
    // For a file that does not exist yet, user_version reads 0, so the file is built by migrating
    // from version 0.
    if (!db_.open())
        return Fail(db_.lastError());

    QSqlQuery version(db_);
    if (!version.exec(QStringLiteral("PRAGMA user_version")) || !version.next())
        return Fail(version.lastError());
    const int found = version.value(0).toInt();
    version.finish();
    if (found > SchemaVersion)
        return Fail(HistoryProblem::NewerSchema, QStringLiteral("user_version %1").arg(found));

    QSqlQuery journal(db_);
    if (!journal.exec(QStringLiteral("PRAGMA journal_mode=WAL")) || !journal.next())
        return Fail(journal.lastError());
    if (journal.value(0).toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
        return Fail(HistoryProblem::ReadOnly, QStringLiteral("journal_mode %1").arg(journal.value(0).toString()));
    journal.finish();
    // Every committed deal reaches the disk before the next one begins.
    if (!Run(QStringLiteral("PRAGMA synchronous=FULL")))
        return false;
    // A current schema needs nothing more; any older one, a new file included, is migrated.
    return found == SchemaVersion || Migrate(found);
}

bool DealHistory::Migrate(int fromVersion)
{
    // IMMEDIATE takes the write lock at once, so no other connection can write between the version
    // check and the migration. If another connection holds the lock beyond the 250 ms busy
    // timeout, this step fails as Locked.
    if (!Run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
    // Step v takes the schema from v to v+1: from 4, with SchemaVersion 6, steps 4 and 5 run.
    // user_version is set only at the end of the same transaction, so an interrupted migration
    // leaves the old number behind.
    for (int version = fromVersion; version < SchemaVersion; ++version) {
        for (const QString& statement : MigrationStep(version)) {
            if (!Run(statement))
                return false;  // closing the connection rolls the step back
        }
    }
    return Run(QStringLiteral("PRAGMA user_version=%1").arg(SchemaVersion)) && Run(QStringLiteral("COMMIT"));
}

bool DealHistory::Record(std::span<const HistoryRow> rows)
{
    if (!IsOpen())
        return false;
    // One transaction per call, so a batch of rows is committed whole or not at all.
    if (!db_.transaction())
        return Fail(db_.lastError());
    QSqlQuery insert(db_);
    // Prepared once and executed once per row. The 21 binds must follow this column list exactly,
    // and column starts again at 0 for each row.
    insert.prepare(QStringLiteral(
        "INSERT INTO deals (ended_at, starter, auction, price, other_seat, abandoned, winner, multiplier,"
        " gain1, gain2, gain3, gain4, score1, score2, score3, score4, topped_up, moves, level, record, practice)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const HistoryRow& row : rows) {
        const DealFacts& deal = row.Deal;
        int column = 0;
        const auto bind = [&](const QVariant& value) { insert.bindValue(column++, value); };
        bind(static_cast<qint64>(row.EndedAt));
        bind(deal.Starter);
        // The auction is kept as its name; Load turns it back by comparing with NameOf.
        bind(QString::fromLatin1(NameOf(deal.Auction)));
        bind(deal.Price);
        bind(deal.OtherSeat);
        bind(deal.Abandoned ? 1 : 0);
        bind(deal.Winner);
        bind(deal.Multiplier);
        for (int gain : deal.Gains)
            bind(gain);
        for (int score : deal.Scores)
            bind(score);
        bind(deal.ToppedUp ? 1 : 0);
        bind(deal.Moves);
        bind(QString::fromStdString(row.Level));
        bind(QString::fromStdString(row.Record));
        bind(row.Practice ? 1 : 0);
        if (!insert.exec()) {
            const QSqlError error = insert.lastError();
            // The error is copied first, then the whole batch is rolled back, so none of its rows
            // stay.
            db_.rollback();
            return Fail(error);
        }
        lastRecorded_ = insert.lastInsertId().toLongLong();
    }
    return db_.commit() || Fail(db_.lastError());
}

std::vector<HistoryRow> DealHistory::Load()
{
    std::vector<HistoryRow> rows;
    if (!IsOpen())
        return rows;
    // Qt's driver costs about a microsecond per value, too much for 100,000s of rows of 20
    // values: read them straight from the driver's own SQLite handle.
    const QVariant handle = db_.driver()->handle();
    // The driver's handle is a QVariant that wraps a sqlite3*. Its type name is checked before the
    // cast, and any other handle ends in the Other problem.
    sqlite3* connection = handle.isValid() && qstrcmp(handle.typeName(), "sqlite3*") == 0
                              ? *static_cast<sqlite3* const*>(handle.constData())
                              : nullptr;
    if (!connection) {
        Fail(HistoryProblem::Other, QStringLiteral("no SQLite handle"));
        return rows;
    }
    sqlite3_stmt* select = nullptr;
    // With the LEFT JOIN, deals that have no analysis still appear, with NULL marks. ORDER BY id
    // gives the rows in the order they were recorded.
    const int prepared = sqlite3_prepare_v2(
        connection,
        "SELECT id, ended_at, starter, price, other_seat, abandoned, winner, multiplier,"
        " gain1, gain2, gain3, gain4, score1, score2, score3, score4, topped_up, moves, auction, level, record, practice,"
        " a.points_left, a.mistakes, a.blunders"
        " FROM deals LEFT JOIN analyses a ON a.deal_id = deals.id ORDER BY id",
        -1, &select, nullptr);
    // result starts at the prepare code, so a failed prepare skips the loop and is reported below.
    // Otherwise result ends at SQLITE_DONE or at step's error code.
    int result = prepared;
    while (prepared == SQLITE_OK && (result = sqlite3_step(select)) == SQLITE_ROW) {
        HistoryRow row;
        int column = 0;
        // Columns are read in SELECT order through one shared counter, so each read must match the
        // column list.
        const auto number = [&] { return sqlite3_column_int(select, column++); };
        row.Id = sqlite3_column_int64(select, column++);
        row.EndedAt = sqlite3_column_int64(select, column++);
        DealFacts& deal = row.Deal;
        deal.Starter = number();
        deal.Price = number();
        deal.OtherSeat = number();
        deal.Abandoned = number() != 0;
        deal.Winner = number();
        deal.Multiplier = number();
        for (int& gain : deal.Gains)
            gain = number();
        for (int& score : deal.Scores)
            score = number();
        deal.ToppedUp = number() != 0;
        deal.Moves = number();
        // sqlite3_column_text is called before sqlite3_column_bytes, as SQLite requires. A NULL
        // gives an empty view, and each view is used or copied before the next step.
        const auto text = [&] {
            const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(select, column));
            return std::string_view(bytes ? bytes : "", sqlite3_column_bytes(select, column++));
        };
        const std::string_view auction = text();
        // A name matching no outcome leaves Auction as DealFacts sets it by default.
        for (AuctionOutcome outcome : {AuctionOutcome::Kept, AuctionOutcome::Sold, AuctionOutcome::Bought,
                                       AuctionOutcome::Declined, AuctionOutcome::Unsettled})
            if (auction == NameOf(outcome))
                deal.Auction = outcome;
        row.Level = text();
        row.Record = text();
        row.Practice = number() != 0;
        // points_left is NULL only where the LEFT JOIN found no analysis row; marks are read only
        // when it is not.
        if (sqlite3_column_type(select, column) != SQLITE_NULL) {
            DealMarks marks;
            marks.PointsLeft = sqlite3_column_double(select, column++);
            marks.Mistakes = number();
            marks.Blunders = number();
            row.Marks = marks;
        }
        rows.push_back(std::move(row));
    }
    // Any end but DONE, whether a failed prepare or a failed step, drops every row read so far and
    // turns the history off. The code becomes the native code, so Classify sees it.
    if (result != SQLITE_DONE) {
        const QSqlError error(QStringLiteral("reading the deals"), QString::fromUtf8(sqlite3_errmsg(connection)),
                              QSqlError::StatementError, QString::number(result));
        // The statement is finalized before Fail closes the connection.
        sqlite3_finalize(select);
        Fail(error);
        rows.clear();
        return rows;
    }
    sqlite3_finalize(select);
    return rows;
}

bool DealHistory::RecordMarks(std::int64_t id, const DealMarks& marks)
{
    if (!IsOpen())
        return false;
    QSqlQuery insert(db_);
    insert.prepare(QStringLiteral(
        "INSERT OR REPLACE INTO analyses (deal_id, points_left, mistakes, blunders) VALUES (?, ?, ?, ?)"));
    insert.addBindValue(static_cast<qint64>(id));
    insert.addBindValue(marks.PointsLeft);
    insert.addBindValue(marks.Mistakes);
    insert.addBindValue(marks.Blunders);
    // No explicit transaction is used, so SQLite commits this single statement on its own.
    return insert.exec() || Fail(insert.lastError());
}

bool DealHistory::Clear()
{
    if (!IsOpen())
        return false;
    if (!db_.transaction())
        return Fail(db_.lastError());
    // analyses is emptied before deals, inside one transaction: either both tables are emptied or,
    // on failure, neither.
    if (!Run(QStringLiteral("DELETE FROM analyses")) || !Run(QStringLiteral("DELETE FROM deals"))) {
        db_.rollback();
        return false;
    }
    return db_.commit() || Fail(db_.lastError());
}

} // namespace kebda
