/*
 * Saves and restores a deal in progress as a small line-based text file. The file holds a heading
 * with the format number, then the score-file, scores, seed, starter, level and steps lines, a
 * practice line only in format 2, and a closing end line. FormatKeptDeal writes that layout, and
 * ParseKeptDeal splits the text on newlines and checks each line at its fixed position. Any
 * mismatch gives Damaged, and a format above KeptDeal::Format gives Newer. ReadKeptDeal turns file
 * errors into statuses before parsing, and WriteKeptDeal replaces the file with the formatted
 * text.
 */
#include "game/KeptDeal.h"

#include <cerrno>
#include <charconv>
#include <sstream>

namespace kebda {

namespace {

constexpr std::string_view Heading = "Kebda kept deal ";

template <typename Number>
bool ParseNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Empty text also fails here, because from_chars reports an error when there is no digit to
    // read.
    return error == std::errc() && end == text.data() + text.size();
}

// "key value": the value, when the line has that key.
bool Field(std::string_view line, std::string_view key, std::string_view& value)
{
    // The key must be followed by a space. "scores 1 2 3 4" matches the key "scores", but a bare
    // "scores" or "scoresX" does not. The value after the space may be empty.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
        return false;
    value = line.substr(key.size() + 1);
    return true;
}

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    // Runs of spaces are skipped, so leading, trailing or doubled spaces produce no empty words.
    while (!text.empty()) {
        const std::size_t start = text.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        text.remove_prefix(start);
        const std::size_t end = text.find(' ');
        words.push_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end);
    }
    return words;
}

bool ParseStep(std::string_view word, KeptStep& step)
{
    if (word.empty())
        return false;
    const std::string_view rest = word.substr(1);
    switch (word.front()) {
    // Tick, Pass and Buy must each be a lone letter. The file writes one word per step, with no
    // run counts as in the history record.
    case 'T': step = {KeptStep::Kind::Tick}; return rest.empty();
    case 'P': step = {KeptStep::Kind::Pass}; return rest.empty();
    case 'B': step = {KeptStep::Kind::Buy}; return rest.empty();
    case 'S':
        step = {KeptStep::Kind::Sell};
        return ParseNumber(rest, step.a) && step.a >= 2 && step.a <= 4;
    case 'D': {
        step = {KeptStep::Kind::Drop};
        // A Drop puts a dot between pile and slot: "D2.7" is pile 2, slot 7. Both numbers must be
        // in range and the dot must be present.
        const std::size_t dot = rest.find('.');
        return dot != std::string_view::npos && ParseNumber(rest.substr(0, dot), step.a) &&
               ParseNumber(rest.substr(dot + 1), step.b) && step.a >= 1 && step.a <= 4 && step.b >= 1 && step.b <= 8;
    }
    default: return false;
    }
}

std::string StepWord(const KeptStep& step)
{
    std::string word(1, static_cast<char>(step.What));
    if (step.What == KeptStep::Kind::Sell)
        word += std::to_string(step.a);
    else if (step.What == KeptStep::Kind::Drop)
        word += std::to_string(step.a) + '.' + std::to_string(step.b);
    return word;
}

} // namespace

std::string FormatKeptDeal(const KeptDeal& deal)
{
    std::ostringstream out;
    // A scored deal is written as format 1 so older readers still load it. Format 2 appears only
    // when the practice line is added.
    out << Heading << (deal.Practice ? 2 : 1) << '\n';
    out << "score-file " << deal.ScoreFile << '\n';
    out << "scores";
    for (int score : deal.SavedScores)
        out << ' ' << score;
    // With no steps, the line is a bare "steps", which the parser accepts.
    out << "\nseed " << deal.Seed << "\nstarter " << deal.StarterBefore << "\nlevel " << deal.Level << "\nsteps";
    for (const KeptStep& step : deal.Steps)
        out << ' ' << StepWord(step);
    if (deal.Practice)
        out << "\npractice";
    out << "\nend\n";
    return out.str();
}

KeptDealOutcome ParseKeptDeal(std::string_view text)
{
    KeptDealOutcome damaged{KeptDealStatus::Damaged, {}};
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line with no '\n' means the text was cut short, so the whole of it counts as
        // Damaged.
        if (end == std::string_view::npos)
            return damaged;  // a whole file ends every line
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    int format = 0;
    if (lines.empty() || !lines[0].starts_with(Heading) || !ParseNumber(lines[0].substr(Heading.size()), format))
        return damaged;
    // This is checked before the line count, so a file in a newer layout is reported as Newer
    // rather than Damaged.
    if (format > KeptDeal::Format)
        return {KeptDealStatus::Newer, {}};
    // Format 1 has eight lines: the heading, six fields and end. Format 2 puts "practice" at index
    // 7, ahead of end. A format below 1 is Damaged.
    const std::size_t lineCount = format == 2 ? 9 : 8;
    if (format < 1 || lines.size() != lineCount || lines.back() != "end" || (format == 2 && lines[7] != "practice"))
        return damaged;

    KeptDeal deal;
    std::string_view value;
    if (!Field(lines[1], "score-file", value))
        return damaged;
    deal.ScoreFile = std::string(value);
    if (!Field(lines[2], "scores", value))
        return damaged;
    const std::vector<std::string_view> scores = Words(value);
    if (scores.size() != 4)
        return damaged;
    // The four scores go to seats 1..4 in order, and any word that is not a whole int spoils the
    // file.
    for (int seat = 1; seat <= 4; ++seat)
        if (!ParseNumber(scores[static_cast<std::size_t>(seat - 1)], deal.SavedScores[seat]))
            return damaged;
    if (!Field(lines[3], "seed", value) || !ParseNumber(value, deal.Seed))
        return damaged;
    if (!Field(lines[4], "starter", value) || !ParseNumber(value, deal.StarterBefore) || deal.StarterBefore < 0 ||
        deal.StarterBefore > 4)
        return damaged;
    // The level must be one word with no spaces, as the history record also needs for its third
    // word.
    if (!Field(lines[5], "level", value) || value.find(' ') != std::string_view::npos)
        return damaged;
    deal.Level = std::string(value);
    // Either a bare "steps" or "steps " followed by words is accepted. A bare line leaves Steps
    // empty.
    if (lines[6] != "steps" && !Field(lines[6], "steps", value))
        return damaged;
    if (lines[6] != "steps") {
        for (std::string_view word : Words(value)) {
            KeptStep step;
            // A file holding more than MaxSteps steps was not written by a game and counts as
            // Damaged.
            if (!ParseStep(word, step) || deal.Steps.size() == KeptDeal::MaxSteps)
                return damaged;
            deal.Steps.push_back(step);
        }
    }
    deal.Practice = format == 2;
    return {KeptDealStatus::Read, std::move(deal)};
}

KeptDealOutcome ReadKeptDeal(const std::filesystem::path& path)
{
    std::string bytes;
    // A nonzero result is an errno value. EFBIG here means the file exceeds MaxBytes, which is
    // 4000 × 5 + 8192 = 28'192 bytes.
    if (const int error = ReadWholeFile(path, bytes, KeptDeal::MaxBytes)) {
        if (error == ENOENT)
            return {KeptDealStatus::None, {}};
        // Bigger than any kept deal: bytes that a game did not write.
        if (error == EFBIG)
            return {KeptDealStatus::Damaged, {}};
        // Any other error is passed on in Error for the caller to report.
        return {KeptDealStatus::Unreadable, {}, error};
    }
    return ParseKeptDeal(bytes);
}

WriteOutcome WriteKeptDeal(const std::filesystem::path& path, const KeptDeal& deal)
{
    return ReplaceWholeFile(path, FormatKeptDeal(deal));
}

} // namespace kebda
