#include "history/HistorySchema.h"

namespace kebda {

QStringList MigrationStep(int from)
{
    switch (from) {
    case 0:
        // Seats count 1..4 as at the table; ended_at is seconds since 1970 UTC; an abandoned
        // deal has winner and multiplier 0 and no gains.
        return {QStringLiteral("CREATE TABLE deals ("
                               " id INTEGER PRIMARY KEY,"
                               " ended_at INTEGER NOT NULL,"
                               " starter INTEGER NOT NULL,"
                               " auction TEXT NOT NULL,"
                               " price INTEGER NOT NULL,"
                               " other_seat INTEGER NOT NULL,"
                               " abandoned INTEGER NOT NULL,"
                               " winner INTEGER NOT NULL,"
                               " multiplier INTEGER NOT NULL,"
                               " gain1 INTEGER NOT NULL, gain2 INTEGER NOT NULL,"
                               " gain3 INTEGER NOT NULL, gain4 INTEGER NOT NULL,"
                               " score1 INTEGER NOT NULL, score2 INTEGER NOT NULL,"
                               " score3 INTEGER NOT NULL, score4 INTEGER NOT NULL,"
                               " topped_up INTEGER NOT NULL,"
                               " moves INTEGER NOT NULL)")};
    case 1:
        // The computer players' level; the deals before it were all played at the one level.
        return {QStringLiteral("ALTER TABLE deals ADD COLUMN level TEXT NOT NULL DEFAULT 'klasszikus'")};
    case 2:
        // Deals abandoned before their first card were written with the auction as it stood,
        // though the start was never settled; they are the abandoned deals without a move.
        return {QStringLiteral("UPDATE deals SET auction = 'unsettled', price = 0, other_seat = 0"
                               " WHERE abandoned = 1 AND moves = 0")};
    case 3:
        // What plays each deal again; the deals before it have none.
        return {QStringLiteral("ALTER TABLE deals ADD COLUMN record TEXT NOT NULL DEFAULT ''")};
    case 4:
        // Practice deals are kept apart from the scored ones; all before it were scored.
        return {QStringLiteral("ALTER TABLE deals ADD COLUMN practice INTEGER NOT NULL DEFAULT 0")};
    case 5:
        // What the analysis of a deal found, once it has run: apart, as it can be run again.
        return {QStringLiteral("CREATE TABLE analyses ("
                               " deal_id INTEGER PRIMARY KEY,"
                               " points_left REAL NOT NULL,"
                               " mistakes INTEGER NOT NULL,"
                               " blunders INTEGER NOT NULL)")};
    default:
        return {};
    }
}

} // namespace kebda
