/*
 * Converts the two computer-player levels to and from their stored names, reads and writes the
 * chosen one in the QSettings preferences, names it for display and builds the matching player.
 * The stored names are the history's own constants, so a level read back from a history row
 * resolves through the same table.
 */
#include "app/PlayerLevel.h"

#include "ai/Eros.h"
#include "ai/Klasszikus.h"
#include "history/HistoryRow.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

const QString LevelKey = QStringLiteral("players/level");
// The history keeps the same names.
const QString KlasszikusValue = QString::fromStdString(kebda::ClassicLevel);
const QString ErosValue = QString::fromStdString(kebda::ErosLevel);

} // namespace

PlayerLevel SavedPlayerLevel()
{
    // A missing key or any value other than the strong level's name reads as the classic level.
    return QSettings().value(LevelKey, KlasszikusValue).toString() == ErosValue ? PlayerLevel::Eros
                                                                               : PlayerLevel::Klasszikus;
}

QString LevelValue(PlayerLevel level)
{
    return level == PlayerLevel::Eros ? ErosValue : KlasszikusValue;
}

std::optional<PlayerLevel> LevelOfValue(const QString& value)
{
    // A name matching neither level gives no level rather than a default, so a caller can refuse
    // an unknown record.
    for (const PlayerLevel level : {PlayerLevel::Klasszikus, PlayerLevel::Eros})
        if (value == LevelValue(level))
            return level;
    return std::nullopt;
}

void SavePlayerLevel(PlayerLevel level)
{
    QSettings().setValue(LevelKey, LevelValue(level));
}

QString LevelName(PlayerLevel level)
{
    return level == PlayerLevel::Eros ? QCoreApplication::translate("PlayerLevel", "Erős")
                                      : QCoreApplication::translate("PlayerLevel", "Klasszikus");
}

std::unique_ptr<kebda::ComputerPlayer> MakeComputerPlayer(PlayerLevel level)
{
    if (level == PlayerLevel::Eros)
        return std::make_unique<kebda::Eros>();
    return std::make_unique<kebda::Klasszikus>();
}

std::unique_ptr<kebda::ComputerPlayer> MakeComputerPlayerOf(const std::string& level)
{
    const std::optional<PlayerLevel> known = LevelOfValue(QString::fromStdString(level));
    // An unknown name yields a null pointer, not a classic player.
    return known ? MakeComputerPlayer(*known) : nullptr;
}
