#include "history/DealHistory.h"

#include "history/HistorySchema.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>

namespace kebda {

namespace {

// SQLite's primary result codes, as the driver reports them.
enum SqliteCode { Busy = 5, LockedTable = 6, ReadOnlyDb = 8, CantOpen = 14, CorruptDb = 11, NotADb = 26 };

HistoryProblem Classify(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return HistoryProblem::Other;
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
    static QAtomicInt next = 0;
    return QStringLiteral("kebda-history-%1").arg(next.fetchAndAddRelaxed(1));
}

} // namespace

DealHistory::DealHistory() : connection_(NewConnectionName()) {}

DealHistory::~DealHistory()
{
    if (db_.isValid()) {
        db_.close();
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool DealHistory::Fail(const QSqlError& error)
{
    return Fail(Classify(error), error.text());
}

bool DealHistory::Fail(HistoryProblem problem, const QString& detail)
{
    problem_ = problem;
    detail_ = detail;
    if (db_.isOpen())
        db_.close();
    return false;
}

bool DealHistory::Run(const QString& statement)
{
    QSqlQuery query(db_);
    return query.exec(statement) || Fail(query.lastError());
}

bool DealHistory::Open(const QString& path)
{
    db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
    db_.setDatabaseName(path);
    // Another window writing its deal at the same moment is waited for, briefly.
    db_.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=250"));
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
    return found == SchemaVersion || Migrate(found);
}

bool DealHistory::Migrate(int fromVersion)
{
    if (!Run(QStringLiteral("BEGIN IMMEDIATE")))
        return false;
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
    if (!db_.transaction())
        return Fail(db_.lastError());
    QSqlQuery insert(db_);
    insert.prepare(QStringLiteral(
        "INSERT INTO deals (ended_at, starter, auction, price, other_seat, abandoned, winner, multiplier,"
        " gain1, gain2, gain3, gain4, score1, score2, score3, score4, topped_up, moves, level)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const HistoryRow& row : rows) {
        const DealFacts& deal = row.Deal;
        int column = 0;
        const auto bind = [&](const QVariant& value) { insert.bindValue(column++, value); };
        bind(static_cast<qint64>(row.EndedAt));
        bind(deal.Starter);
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
        if (!insert.exec()) {
            const QSqlError error = insert.lastError();
            db_.rollback();
            return Fail(error);
        }
    }
    return db_.commit() || Fail(db_.lastError());
}

std::vector<HistoryRow> DealHistory::Load()
{
    std::vector<HistoryRow> rows;
    if (!IsOpen())
        return rows;
    QSqlQuery select(db_);
    select.setForwardOnly(true);
    if (!select.exec(QStringLiteral(
            "SELECT ended_at, starter, auction, price, other_seat, abandoned, winner, multiplier,"
            " gain1, gain2, gain3, gain4, score1, score2, score3, score4, topped_up, moves, level"
            " FROM deals ORDER BY id"))) {
        Fail(select.lastError());
        return rows;
    }
    static const QString names[] = {QStringLiteral("kept"), QStringLiteral("sold"), QStringLiteral("bought"),
                                    QStringLiteral("declined")};
    static const AuctionOutcome outcomes[] = {AuctionOutcome::Kept, AuctionOutcome::Sold, AuctionOutcome::Bought,
                                              AuctionOutcome::Declined};
    QString lastLevel;
    std::string lastLevelText;
    while (select.next()) {
        HistoryRow row;
        row.EndedAt = select.value(0).toLongLong();
        DealFacts& deal = row.Deal;
        deal.Starter = select.value(1).toInt();
        const QString auction = select.value(2).toString();
        for (int i = 0; i < 4; ++i)
            if (auction == names[i])
                deal.Auction = outcomes[i];
        deal.Price = select.value(3).toInt();
        deal.OtherSeat = select.value(4).toInt();
        deal.Abandoned = select.value(5).toInt() != 0;
        deal.Winner = select.value(6).toInt();
        deal.Multiplier = select.value(7).toInt();
        for (int p = 1; p <= 4; ++p) {
            deal.Gains[p] = select.value(7 + p).toInt();
            deal.Scores[p] = select.value(11 + p).toInt();
        }
        deal.ToppedUp = select.value(16).toInt() != 0;
        deal.Moves = select.value(17).toInt();
        // Levels repeat from row to row; convert each new one once.
        const QString level = select.value(18).toString();
        if (level != lastLevel) {
            lastLevel = level;
            lastLevelText = level.toStdString();
        }
        row.Level = lastLevelText;
        rows.push_back(std::move(row));
    }
    if (select.lastError().isValid())
        Fail(select.lastError());
    return rows;
}

bool DealHistory::Clear()
{
    return IsOpen() && Run(QStringLiteral("DELETE FROM deals"));
}

} // namespace kebda
