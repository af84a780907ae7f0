#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace kebda::sim {

// kebda-sim running as a child process, with what it prints going to two files.
class SimProcess {
public:
    SimProcess(const std::vector<std::string>& arguments, const std::string& outFile, const std::string& errFile);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    void Signal(int signal);
    // Waits for its end; the status as waitpid gives it.
    int Wait();

private:
    pid_t pid_ = 0;
};

// A whole run to its end: its exit code, -1 when it did not exit by itself.
int RunSimulator(const std::vector<std::string>& arguments, const std::string& outFile, const std::string& errFile);

std::string ReadFile(const std::string& path);
// The pieces between separators; a separator at the end closes the last piece.
std::vector<std::string> Split(const std::string& text, char separator);

} // namespace kebda::sim
