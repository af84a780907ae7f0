#pragma once

#include <charconv>
#include <string>
#include <string_view>

namespace kebda {

// `text` becomes before + the number in decimal + after, written into the buffer it already
// has: the offers' and results' hints change every deal and should not allocate each time.
inline void SetNumberText(std::string& text, std::string_view before, int number, std::string_view after)
{
    char digits[12];
    const char* end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    text.assign(before);
    text.append(digits, static_cast<std::size_t>(end - digits));
    text.append(after);
}

} // namespace kebda
