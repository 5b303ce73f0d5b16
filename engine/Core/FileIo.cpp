/*
 * Reads and replaces whole files with POSIX calls. Both directions share one loop that carries on
 * after short or interrupted transfers, and a replacement is written beside its target before it
 * takes over the name.
 */
#include "Core/FileIo.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {
/// Repeats a read or write until all `size` bytes are through.
template <class Transfer>
bool transferAll(size_t size, Transfer transfer) {
    for (size_t done = 0; done < size;) {
        const ssize_t count = transfer(done);
        if (count < 0 && errno == EINTR) continue;
        // A read of 0 means the file ended before the size that fstat() gave, so it fails too.
        if (count <= 0) return false;
        done += static_cast<size_t>(count);
    }
    return true;
}
}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
    // O_NONBLOCK keeps open() from waiting on a FIFO without a writer; S_ISREG then rejects it.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (file < 0) return std::nullopt;
    std::optional<std::string> result;
    struct stat status {};
    if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        std::string bytes(static_cast<size_t>(status.st_size), '\0');
        if (transferAll(bytes.size(), [&](size_t done) { return ::read(file, &bytes[done], bytes.size() - done); }))
            result = std::move(bytes);
    }
    ::close(file);
    return result;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    // The same directory means the same file system, which rename() needs to swap the file in one
    // step.
    const std::string temporary = path + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // The data is synced before the rename, so the final name is not given to unwritten contents.
    const bool written =
        transferAll(bytes.size(), [&](size_t done) { return ::write(file, &bytes[done], bytes.size() - done); }) &&
        ::fsync(file) == 0;
    if (::close(file) == 0 && written && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    ::unlink(temporary.c_str());
    return false;
}

}  // namespace engine
