#pragma once

#include <cstddef>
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

// ReadWholeFile's reason, beside the errno values, for a name that is no plain file: a pipe,
// a socket or a device, which could block the reader or never end.
inline constexpr int NotAPlainFile = -1;

// The files beside the scores are small; a reader takes at most this much unless it says.
inline constexpr std::size_t MaxReadBytes = 1 << 20;

// Reads a plain file whole without ever waiting for a writer. Returns 0, NotAPlainFile, EFBIG
// when the file holds more than maxBytes, or the errno of the failing call (EISDIR for a
// folder).
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes = MaxReadBytes);

// The system's words for an errno or for NotAPlainFile.
std::string SystemReason(int error);

} // namespace kebda
