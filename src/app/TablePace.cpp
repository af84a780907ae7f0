/*
 * Maps each TablePace to its stored preference word and its timings through one table, Paces.
 * SavedTablePace and SaveTablePace read and write the word in QSettings; the other two functions
 * look up the turn wait and the flight's frame pause.
 */
#include "app/TablePace.h"

#include <QSettings>

namespace {

const QString PaceKey = QStringLiteral("table/pace");

struct PaceValues {
    TablePace pace;
    const char* stored;
    int moveWait;
    unsigned long framePause;
};

// A flight takes at most about 500 frames: a second at the original pace, a quarter of one
// at the fast pace.
constexpr PaceValues Paces[] = {
    {TablePace::Eredeti, "eredeti", 1500, 1500},
    {TablePace::Gyors, "gyors", 500, 400},
    {TablePace::Villam, "villam", 100, 0},
};

const PaceValues& ValuesOf(TablePace pace)
{
    for (const PaceValues& values : Paces)
        if (values.pace == pace)
            return values;
    // A pace with no row falls back to the first row, Eredeti.
    return Paces[0];
}

} // namespace

TablePace SavedTablePace()
{
    // An unset or unknown stored value matches no row, and the pace becomes Eredeti.
    const QString stored = QSettings().value(PaceKey).toString();
    for (const PaceValues& values : Paces)
        if (stored == QLatin1String(values.stored))
            return values.pace;
    return TablePace::Eredeti;
}

void SaveTablePace(TablePace pace)
{
    QSettings().setValue(PaceKey, QString::fromLatin1(ValuesOf(pace).stored));
}

int MoveWaitMilliseconds(TablePace pace)
{
    return ValuesOf(pace).moveWait;
}

unsigned long FlightFramePauseMicroseconds(TablePace pace)
{
    return ValuesOf(pace).framePause;
}
