/*
 * Reads and writes the score file: score lines right-aligned in five characters with CR LF
 * endings, then one picture-path line per player. ReadScoreFile loads the bytes and ParseScoreFile
 * splits them into lines, reading scores with ParseScoreLine. The writers build the whole text
 * with ScoreLines and hand it to ReplaceWholeFile in one piece.
 */
#include "game/ScoreFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <vector>

namespace kebda {
namespace {

constexpr char EndOfData = '\x1a';  // Ctrl+Z: whatever follows it is not read
constexpr std::size_t ScoreLineCount = 4;  // then as many picture lines
constexpr std::size_t ScoreWidth = 5;
constexpr std::string_view LineEnd = "\r\n";

// Letters count only in base 16, in either case. The -1 is what stops the digit loop in
// ParseScoreLine.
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

// "0x1F", "$1F" and "x1F" all read as hex. ParseScoreLine looks for a sign only when there is no
// prefix, so a hex number never has a sign.
std::size_t HexPrefixLength(std::string_view text)
{
    if (text.starts_with("0x") || text.starts_with("0X"))
        return 2;
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X'))
        return 1;
    return 0;
}


// A line ends at CR, CR LF or a lone LF; EndOfData ends the text.
std::vector<std::string_view> SplitLines(std::string_view data)
{
    // With no EndOfData, find gives npos and substr keeps the whole text.
    data = data.substr(0, data.find(EndOfData));
    std::vector<std::string_view> lines;
    // A final line break adds no empty last line, because the loop stops once the text is empty.
    // Example: "1\r\n2" gives "1" and "2", and "1\r\n" gives only "1". Empty lines in the middle
    // are kept, so "\n\n" gives two empty lines.
    while (!data.empty()) {
        const std::size_t end = data.find_first_of("\r\n");
        lines.push_back(data.substr(0, end));
        if (end == std::string_view::npos)
            break;
        std::size_t next = end + 1;
        // CR LF is one break; CR CR is two.
        if (data[end] == '\r' && next < data.size() && data[next] == '\n')
            ++next;
        data.remove_prefix(next);
    }
    return lines;
}


// Example: 7 becomes "    7", while 123456 stays as it is.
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



} // namespace

int ParseScoreLine(std::string_view line)
{
    // An empty or all-space line reads as 0.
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
    // A negative number may reach 2147483648, so "-2147483648" parses, and negating it still fits
    // an int.
    const std::int64_t limit = negative ? Max + 1 : Max;
    std::int64_t value = 0;
    std::size_t digits = 0;
    for (; digits < line.size(); ++digits) {
        const int digit = DigitValue(line[digits], base);
        // The loop stops at the first non-digit, or before a digit that would pass the limit.
        // Example: "99999999999" stops after nine digits with 999999999, and "12a" stops with 12.
        if (digit < 0 || value * base + digit > limit)
            break;
        value = value * base + digit;
    }

    // The whole rest must be digits, and at least one. A bare "-" or "0x" has none and falls
    // through to 0.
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
        // Any other nonzero error counts as unreadable, not missing.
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
        // Picture lines are the four after the score lines. Lines past those are ignored.
        const std::size_t pictureLine = ScoreLineCount + scoreLine;
        // A missing score line reads as empty; a missing picture line leaves no picture.
        contents.Scores[player] = ParseScoreLine(scoreLine < lines.size() ? lines[scoreLine] : "");
        contents.PicturePaths[player] = pictureLine < lines.size() ? std::string(lines[pictureLine]) : NoPicture;
    }
    return contents;
}

bool PictureNameFits(std::string_view name)
{
    // The view is given length 4 so the NUL is part of the set; a plain literal would end before
    // it.
    return !name.empty() && name.front() != ' ' && name.find_first_of(std::string_view("\r\n\x1a\0", 4)) == std::string_view::npos;
}

WriteOutcome CreateScoreFile(const std::filesystem::path& path)
{
    PerPlayer<int> scores;
    // The new file holds only score lines, so every picture reads back as NoPicture.
    scores.fill(StartingScore);
    return ReplaceWholeFile(path, ScoreLines(scores));
}

WriteOutcome WriteScoreFile(const std::filesystem::path& path, const PerPlayer<int>& scores,
                            const PerPlayer<std::string>& picturePaths)
{
    std::string text = ScoreLines(scores);
    // Each path is written as given, with no check here. PictureNameFits tells whether it would
    // read back unchanged.
    for (const std::string& picturePath : picturePaths)
        text.append(picturePath).append(LineEnd);
    return ReplaceWholeFile(path, text);
}

} // namespace kebda
