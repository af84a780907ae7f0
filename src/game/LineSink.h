#pragma once

#include <string>

namespace kebda {

// Where the computer players write their reasoning, one text line at a time (UTF-8).
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Clear() = 0;
    virtual void Append(const std::string& line) = 0;
};

} // namespace kebda
