#pragma once

#include "game/ComputerPlayer.h"

#include <QString>

#include <memory>
#include <optional>
#include <string>

// How strongly the computer players play; remembered in the preferences ("players/level").
enum class PlayerLevel { Klasszikus, Eros };

PlayerLevel SavedPlayerLevel();
void SavePlayerLevel(PlayerLevel level);

// The level's stored name, in the preferences and the deal history: "klasszikus", "eros".
QString LevelValue(PlayerLevel level);
// The level a stored name names, if any.
std::optional<PlayerLevel> LevelOfValue(const QString& value);

// The level's name as the player reads it: "Klasszikus", "Erős" (in English "Classic", "Strong").
QString LevelName(PlayerLevel level);

std::unique_ptr<kebda::ComputerPlayer> MakeComputerPlayer(PlayerLevel level);
// The same for a level as the history names it; none for a name not known.
std::unique_ptr<kebda::ComputerPlayer> MakeComputerPlayerOf(const std::string& level);
