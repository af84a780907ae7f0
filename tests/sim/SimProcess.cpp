/*
 * Starts the simulator as a child process through posix_spawn, with its standard output and error
 * written to two files, and lets a test signal it and wait for its end. A SimProcess owns one
 * child from construction until Wait reaps it; Wait sets pid_ back to 0, so the destructor kills
 * and reaps only a child nobody has waited for. RunSimulator builds one, waits at once and turns
 * the wait status into an exit code. ReadFile and Split are small text helpers for reading what
 * the child wrote.
 */
#include "SimProcess.h"

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kebda::sim {

SimProcess::SimProcess(const std::vector<std::string>& arguments, const std::string& outFile,
                       const std::string& errFile)
{
    // argv[0] is the program path itself, followed by the caller's arguments.
    std::vector<std::string> words{KEBDA_SIM};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers from data() stay valid because words is not resized after this loop;
    // posix_spawn wants char*, not const char*.
    for (std::string& word : words)
        argv.push_back(word.data());
    // posix_spawn needs argv closed by a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // Descriptors 1 and 2 are opened in the child only, truncating what an earlier run left in the
    // files.
    posix_spawn_file_actions_addopen(&files, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // A test run in the background has SIGINT ignored; the simulator must get it all the same.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &interrupt);
    // The default set above takes effect only with this flag.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // posix_spawn does not search PATH, so KEBDA_SIM must name the file itself; the child gets
    // this process's environment.
    const int failed = posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), environ);
    // Both objects are destroyed before the throw below, so neither leaks when the start fails.
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    // posix_spawn reports failure through its return value, not errno.
    if (failed != 0)
        throw std::runtime_error(std::string("cannot start ") + KEBDA_SIM);
}

SimProcess::~SimProcess()
{
    // pid_ is 0 once Wait has reaped the child, and reaping it twice must not happen.
    if (pid_ != 0) {
        kill(pid_, SIGKILL);
        // Reaps the killed child so it does not stay a zombie.
        Wait();
    }
}

void SimProcess::Signal(int signal) { kill(pid_, signal); }

int SimProcess::Wait()
{
    int status = 0;
    waitpid(pid_, &status, 0);
    // Marks the child as reaped for the destructor.
    pid_ = 0;
    return status;
}

int RunSimulator(const std::vector<std::string>& arguments, const std::string& outFile, const std::string& errFile)
{
    // The temporary is destroyed at the end of this statement; Wait has already set pid_ to 0, so
    // no SIGKILL is sent.
    const int status = SimProcess(arguments, outFile, errFile).Wait();
    // A child ended by a signal, say SIGINT, gives -1; exit(3) gives 3.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // Copies the whole file, bytes as they are; a file that cannot be opened gives an empty
    // string.
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> pieces;
    std::istringstream in(text);
    // "a,,b" gives "a", "", "b"; "a,b," gives "a", "b"; an empty text gives no pieces.
    for (std::string piece; std::getline(in, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

} // namespace kebda::sim
