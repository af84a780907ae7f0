#include "game/ScoreFile.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Where a line is a plain decimal number after its leading spaces, the reader must agree with
// the standard library.
void CheckPlainNumber(std::string_view line)
{
    const std::size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return;
    const std::string_view number = line.substr(start);
    int expected = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), expected);
    if (error == std::errc{} && end == number.data() + number.size() && kebda::ParseScoreLine(line) != expected)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    kebda::ParseScoreFile(bytes);
    CheckPlainNumber(bytes);
    return 0;
}
