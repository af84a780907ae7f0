#pragma once

#include <string>
#include <vector>

namespace kebda {

// Where the computer players write their reasoning, one text line at a time (UTF-8).
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Clear() = 0;
    virtual void Append(const std::string& line) = 0;
    // Whether anyone will read the lines; a writer may skip building text nobody keeps.
    virtual bool Wanted() const { return true; }
};

// A sink nobody reads: a writer asked for no reasoning builds none.
class NoLines : public LineSink {
public:
    void Clear() override {}
    void Append(const std::string&) override {}
    bool Wanted() const override { return false; }
};

// A sink that keeps every line since the last clear, for whoever reads them back.
class KeptLines : public LineSink {
public:
    void Clear() override { lines.clear(); }
    void Append(const std::string& line) override { lines.push_back(line); }
    std::vector<std::string> lines;
};

} // namespace kebda
