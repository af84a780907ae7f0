#include "game/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

namespace kebda {

std::string SystemReason(int error)
{
    if (error == NotAPlainFile)
        return "Not a regular file";
    return std::generic_category().message(error);
}

namespace {

WriteOutcome WriteFailed(int error)
{
    return {false, SystemReason(error), error};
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

// The temporary file starts private; the file keeps the mode it had, or gets the usual one.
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

// A file that is a symbolic link (into a synchronised folder, say) stays one: the file
// written is the one the chain of links ends at, which need not exist yet.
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

} // namespace

WriteOutcome ReplaceWholeFile(const std::filesystem::path& file, std::string_view text)
{
    std::filesystem::path path;
    if (const int error = FollowLinks(file, path))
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

int ReadWholeFile(const std::filesystem::path& path, std::string& bytes, std::size_t maxBytes)
{
    // Non-blocking, so that opening a pipe with no writer returns at once.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return errno;
    struct stat file {};
    int error = 0;
    if (fstat(fd, &file) != 0)
        error = errno;
    else if (S_ISDIR(file.st_mode))
        error = EISDIR;
    else if (!S_ISREG(file.st_mode))
        error = NotAPlainFile;
    else if (static_cast<std::uintmax_t>(file.st_size) > maxBytes)
        error = EFBIG;
    char buffer[4096];
    while (error == 0) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            error = errno;
        if (n <= 0)
            break;
        // The file may grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            error = EFBIG;
        else
            bytes.append(buffer, static_cast<std::size_t>(n));
    }
    close(fd);
    if (error != 0)
        bytes.clear();
    return error;
}

} // namespace kebda
