#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace kebda {

// Files the game keeps beside the scores are read and written whole.

struct WriteOutcome {
    bool Ok = false;
    std::string Error;  // the system's reason, when not Ok
    int Code = 0;       // and its errno
};

// Writes a complete temporary file beside the file and renames it over it, both synced, so
// a crash or a full disk never leaves it half-written: the old file stays intact unless the
// new one is complete. When the path is a symbolic link, the file it leads to is replaced
// and the link stays.
WriteOutcome ReplaceWholeFile(const std::filesystem::path& file, std::string_view text);

// Returns 0 or the errno of the failing call.
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes);

// The system's words for an errno.
std::string SystemReason(int error);

} // namespace kebda
