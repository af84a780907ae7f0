#include "game/ScoreFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <system_error>
#include <vector>

namespace kebda {
namespace {

constexpr char EndOfData = '\x1a';  // Ctrl+Z: whatever follows it is not read
constexpr std::size_t ScoreLineCount = 4;  // then as many picture lines
constexpr std::size_t ScoreWidth = 5;
constexpr std::string_view LineEnd = "\r\n";

int DigitValue(char c, int base)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (base == 16 && c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (base == 16 && c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::size_t HexPrefixLength(std::string_view text)
{
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    return 0;
}

std::string SystemReason(int error)
{
    return std::generic_category().message(error);
}

WriteOutcome WriteFailed(int error)
{
    return {false, SystemReason(error), error};
}

// A line ends at CR, CR LF or a lone LF; EndOfData ends the text.
std::vector<std::string_view> SplitLines(std::string_view data)
{
    data = data.substr(0, data.find(EndOfData));
    std::vector<std::string_view> lines;
    while (!data.empty()) {
        const std::size_t end = data.find_first_of("\r\n");
        lines.push_back(data.substr(0, end));
        if (end == std::string_view::npos)
            break;
        std::size_t next = end + 1;
        if (data[end] == '\r' && next < data.size() && data[next] == '\n')
            ++next;
        data.remove_prefix(next);
    }
    return lines;
}

// Returns 0 or the errno of the failing call.
int ReadWholeFile(const std::filesystem::path& path, std::string& bytes)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    char buffer[4096];
    int error = 0;
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    return error;
}

std::string FormatScore(int score)
{
    std::string text = std::to_string(score);
    if (text.size() < ScoreWidth)
        text.insert(0, ScoreWidth - text.size(), ' ');
    return text;
}

std::string ScoreLines(const PerPlayer<int>& scores)
{
    std::string text;
    for (int score : scores)
        text.append(FormatScore(score)).append(LineEnd);
    return text;
}

bool WriteAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t n = write(fd, text.data(), text.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file starts private; the score file keeps the mode it had, or gets the usual one.
mode_t ModeFor(const std::filesystem::path& path)
{
    struct stat old {};
    if (stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& path)
{
    return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

// So that the rename itself survives a crash; the data is already safe, so a failure here is not reported.
void SyncDirectory(const std::filesystem::path& directory)
{
    const int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// A score file that is a symbolic link (into a synchronised folder, say) stays one: the
// file written is the one the chain of links ends at, which need not exist yet.
int FollowLinks(const std::filesystem::path& path, std::filesystem::path& target)
{
    constexpr int MaxLinks = 40;  // as the kernel allows when it resolves a path
    target = path;
    for (int links = 0; links < MaxLinks; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(target, error)))
            return 0;
        const std::filesystem::path linked = std::filesystem::read_symlink(target, error);
        if (error)
            return error.value();
        target = DirectoryOf(target) / linked;
    }
    return ELOOP;
}

// Writes a complete temporary file beside the target and renames it over the target,
// so a crash or a full disk never leaves a half-written score file.
WriteOutcome ReplaceFile(const std::filesystem::path& scoreFile, std::string_view text)
{
    std::filesystem::path path;
    if (const int error = FollowLinks(scoreFile, path))
        return WriteFailed(error);
    std::string tempName = path.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(tempName.data());
    if (fd < 0)
        return WriteFailed(errno);

    int error = 0;
    if (fchmod(fd, ModeFor(path)) != 0 || !WriteAll(fd, text) || fsync(fd) != 0)
        error = errno;
    if (close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(tempName.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(tempName.c_str());
        return WriteFailed(error);
    }
    SyncDirectory(DirectoryOf(path));
    return {true, {}, 0};
}

} // namespace

int ParseScoreLine(std::string_view line)
{
    const std::size_t firstNonSpace = line.find_first_not_of(' ');
    if (firstNonSpace == std::string_view::npos)
        return 0;
    line.remove_prefix(firstNonSpace);

    int base = 10;
    bool negative = false;
    if (const std::size_t prefix = HexPrefixLength(line)) {
        base = 16;
        line.remove_prefix(prefix);
    } else if (line.front() == '+' || line.front() == '-') {
        negative = line.front() == '-';
        line.remove_prefix(1);
    }

    constexpr std::int64_t Max = std::numeric_limits<int>::max();
    const std::int64_t limit = negative ? Max + 1 : Max;
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; digits < line.size(); ++digits) {
        const int digit = DigitValue(line[digits], base);
        if (digit < 0 || value * base + digit > limit)
            break;
        value = value * base + digit;
    }

    if (digits > 0 && digits == line.size())
        return static_cast<int>(negative ? -value : value);
    // Cut short: the digits read so far, unsigned. Only "-2147483648" followed by junk
    // reaches Max + 1, which has no unsigned reading; its last digit is dropped.
    return static_cast<int>(value > Max ? value / 10 : value);
}

ReadOutcome ReadScoreFile(const std::filesystem::path& path)
{
    ReadOutcome outcome;
    std::string bytes;
    if (const int error = ReadWholeFile(path, bytes)) {
        outcome.Status = error == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        outcome.Error = SystemReason(error);
        outcome.Code = error;
        return outcome;
    }

    outcome.Status = ReadStatus::Read;
    outcome.Contents = ParseScoreFile(bytes);
    return outcome;
}

ScoreFileContents ParseScoreFile(std::string_view bytes)
{
    const std::vector<std::string_view> lines = SplitLines(bytes);
    ScoreFileContents contents;
    for (int player = 1; player <= 4; ++player) {
        const std::size_t scoreLine = static_cast<std::size_t>(player - 1);
        const std::size_t pictureLine = ScoreLineCount + scoreLine;
        // A missing score line reads as empty; a missing picture line leaves no picture.
        contents.Scores[player] = ParseScoreLine(scoreLine < lines.size() ? lines[scoreLine] : "");
        contents.PicturePaths[player] = pictureLine < lines.size() ? std::string(lines[pictureLine]) : NoPicture;
    }
    return contents;
}

bool PictureNameFits(std::string_view name)
{
    return !name.empty() && name.front() != ' ' && name.find_first_of(std::string_view("\r\n\x1a\0", 4)) == std::string_view::npos;
}

WriteOutcome CreateScoreFile(const std::filesystem::path& path)
{
    PerPlayer<int> scores;
    scores.fill(StartingScore);
    return ReplaceFile(path, ScoreLines(scores));
}

WriteOutcome WriteScoreFile(const std::filesystem::path& path, const PerPlayer<int>& scores,
                            const PerPlayer<std::string>& picturePaths)
{
    std::string text = ScoreLines(scores);
    for (const std::string& picturePath : picturePaths)
        text.append(picturePath).append(LineEnd);
    return ReplaceFile(path, text);
}

} // namespace kebda
