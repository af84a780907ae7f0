#pragma once

#include "game/GameState.h"
#include "game/WholeFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace kebda {

// Kebda.txt: four score lines, then up to four picture lines holding the bytes of a path.

inline constexpr int StartingScore = 100;  // each score of a newly created file

// Reads a score line the way the file has always been read: leading spaces skipped, then
// the digits up to the first invalid character or 32-bit overflow. The sign counts only
// when the whole line is a number, so "-7x" gives 7.
int ParseScoreLine(std::string_view line);

struct ScoreFileContents {
    PerPlayer<int> Scores;
    PerPlayer<std::string> PicturePaths;  // NoPicture for each line the file lacks
};

enum class ReadStatus { Read, Missing, Unreadable };

struct ReadOutcome {
    ReadStatus Status = ReadStatus::Missing;
    ScoreFileContents Contents;  // only when Read
    std::string Error;           // the system's reason, when not Read
    int Code = 0;                // and its errno
};

ReadOutcome ReadScoreFile(const std::filesystem::path& path);

// What ReadScoreFile makes of the file's bytes.
ScoreFileContents ParseScoreFile(std::string_view bytes);

// Four lines of StartingScore and nothing else.
WriteOutcome CreateScoreFile(const std::filesystem::path& path);

// Whether a picture line of these bytes reads back as the same name: not empty, no leading
// space (that means no picture), no line break, no end-of-data mark; and no NUL, which no
// file name holds.
bool PictureNameFits(std::string_view name);

// Replaces the file whole (ReplaceWholeFile).
WriteOutcome WriteScoreFile(const std::filesystem::path& path, const PerPlayer<int>& scores,
                            const PerPlayer<std::string>& picturePaths);

} // namespace kebda
