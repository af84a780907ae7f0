/*
 * Writes and reads the one-line record the history keeps for replaying a deal. The record holds
 * the seed, the start-before seat and the level, then the steps packed with no spaces, where runs
 * of ticks are counted. Parsing rebuilds a KeptDeal and checks every step's digits against the
 * same ranges the writer uses. RecordedDealNumber reads only the first two words and derives the
 * deal's number from them.
 */
#include "game/DealRecord.h"

#include "game/DealNumber.h"

#include <charconv>

namespace kebda {

namespace {

// The next word of `text`, which loses it and the space after it.
std::string_view NextWord(std::string_view& text)
{
    // With no further space the word is the whole rest and the text becomes empty. An empty text
    // yields an empty word, which the callers reject.
    const std::size_t end = text.find(' ');
    const std::string_view word = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return word;
}

template <typename Number>
bool WholeNumber(std::string_view text, Number& value)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both the empty text and a number followed by other characters fail, e.g. "" or "12x".
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

std::string FormatDealRecord(const KeptDeal& deal)
{
    std::string text = std::to_string(deal.Seed) + ' ' + std::to_string(deal.StarterBefore) + ' ' + deal.Level + ' ';
    // The loop advances i itself: by a whole run for ticks, by one for any other step.
    for (std::size_t i = 0; i < deal.Steps.size();) {
        const KeptStep& step = deal.Steps[i];
        text += static_cast<char>(step.What);
        if (step.What == KeptStep::Kind::Tick) {
            std::size_t run = 1;
            while (i + run < deal.Steps.size() && deal.Steps[i + run].What == KeptStep::Kind::Tick)
                ++run;
            // A lone tick is just "T" and three in a row become "T3". This matches the parser,
            // which reads a count only when digits follow and rejects counts below 2.
            if (run > 1)
                text += std::to_string(run);
            i += run;
            continue;
        }
        if (step.What == KeptStep::Kind::Sell)
            text += static_cast<char>('0' + step.a);
        if (step.What == KeptStep::Kind::Drop)
            text += {static_cast<char>('0' + step.a), static_cast<char>('0' + step.b)};
        ++i;
    }
    return text;
}

std::optional<KeptDeal> ParseDealRecord(std::string_view text)
{
    KeptDeal deal;
    // A StarterBefore outside 0..4 rejects the record, the same range DealNumberOf accepts.
    if (!WholeNumber(NextWord(text), deal.Seed) || !WholeNumber(NextWord(text), deal.StarterBefore) ||
        deal.StarterBefore < 0 || deal.StarterBefore > 4)
        return std::nullopt;
    deal.Level = std::string(NextWord(text));
    // Text that ends after two words leaves the level empty and is not a record.
    if (deal.Level.empty())
        return std::nullopt;
    // Consumes one character only when it is a digit within low..high. Missing text or a digit out
    // of range fails without consuming anything.
    const auto digit = [&text](int low, int high, int& value) {
        if (text.empty() || text.front() < '0' + low || text.front() > '0' + high)
            return false;
        value = text.front() - '0';
        text.remove_prefix(1);
        return true;
    };
    while (!text.empty()) {
        const char kind = text.front();
        text.remove_prefix(1);
        KeptStep step;
        std::size_t run = 1;
        switch (kind) {
        case 'T': {
            std::size_t digits = 0;
            // Counts the digits after 'T'. With none, run stays 1 and the tick counts once.
            while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
                ++digits;
            if (digits > 0 && (!WholeNumber(text.substr(0, digits), run) || run < 2))
                return std::nullopt;
            text.remove_prefix(digits);
            step = {KeptStep::Kind::Tick};
            break;
        }
        case 'P': step = {KeptStep::Kind::Pass}; break;
        case 'B': step = {KeptStep::Kind::Buy}; break;
        case 'S':
            step = {KeptStep::Kind::Sell};
            if (!digit(2, 4, step.a))
                return std::nullopt;
            break;
        case 'D':
            step = {KeptStep::Kind::Drop};
            if (!digit(1, 4, step.a) || !digit(1, 8, step.b))
                return std::nullopt;
            break;
        default: return std::nullopt;
        }
        // The check is written as a subtraction so it cannot overflow, since Steps never exceeds
        // MaxSteps. A run that would pass 4000 steps rejects the record.
        if (run > KeptDeal::MaxSteps - deal.Steps.size())
            return std::nullopt;
        // Adds run copies of the step, e.g. "T12" adds twelve ticks.
        deal.Steps.insert(deal.Steps.end(), run, step);
    }
    return deal;
}

std::optional<int> RecordedDealNumber(std::string_view text)
{
    std::uint64_t seed = 0;
    int starterBefore = 0;
    if (!WholeNumber(NextWord(text), seed) || !WholeNumber(NextWord(text), starterBefore))
        return std::nullopt;
    // DealNumberOf rejects a start-before seat outside 0..4 and a seed above 249'999'999.
    return DealNumberOf(seed, starterBefore);
}

} // namespace kebda
