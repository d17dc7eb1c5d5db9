/*
 * Writes a file so its bytes are flushed to the disk, flushes a folder's entries, and probes
 * whether a file may be written or created, over POSIX calls or their Windows counterparts picked
 * at compile time. FileDescriptor closes what the wrappers open, and WriteAll loops over partial
 * writes. The atomic replacement writes its temporary file with WriteFileDurably, renames it, then
 * calls FlushFolder.
 */
#include "config/durable_file.h"

#include <fcntl.h>

#include <cerrno>
#include <random>
#include <string>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#include <sys/stat.h>
#else
#include <unistd.h>
#endif

namespace tessaly {

namespace {

#ifdef _WIN32
constexpr int kWriteFlags = _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY;
// Exclusive creation makes the open fail with EEXIST instead of truncating a file already holding
// the name.
constexpr int kProbeFlags = _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY;
constexpr int kNewFileMode = _S_IREAD | _S_IWRITE;
int OpenFile(const std::filesystem::path& file, int flags, int mode) {
    return ::_wopen(file.c_str(), flags, mode);
}
int CloseFile(int fd) {
    return ::_close(fd);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    // _write takes an unsigned int count; a settings file never comes near that.
    return ::_write(fd, data, static_cast<unsigned int>(size));
}
int FlushFile(int fd) {
    return ::_commit(fd);
}
#else
constexpr int kWriteFlags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC;
constexpr int kProbeFlags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
// New files are readable and writable by their owner alone, before the umask.
constexpr int kNewFileMode = 0600;
int OpenFile(const std::filesystem::path& file, int flags, int mode) {
    return ::open(file.c_str(), flags, mode);
}
int CloseFile(int fd) {
    return ::close(fd);
}
long WriteSome(int fd, const char* data, std::size_t size) {
    return ::write(fd, data, size);
}
int FlushFile(int fd) {
    return ::fsync(fd);
}
#endif

// An open file descriptor, closed once; Close reports whether the last buffered data made it.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() { Close(); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }
    // Putting -1 in first makes a later Close, such as the destructor's after an explicit one,
    // report success without closing again.
    bool Close() { return fd_ < 0 || CloseFile(std::exchange(fd_, -1)) == 0; }

  private:
    int fd_;
};

// A write may take fewer bytes than asked, so the rest follows from where it stopped; a signal
// interruption retries, any other error or a zero-byte write gives false.
bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const long written = WriteSome(fd, content.data(), content.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool WriteFileDurably(const std::filesystem::path& file, std::string_view content) {
    FileDescriptor out(OpenFile(file, kWriteFlags, kNewFileMode));
    if (!out.IsOpen()) {
        return false;
    }
    const bool written = WriteAll(out.get(), content) && FlushFile(out.get()) == 0;
    // Close runs even after a failed write, and its failure alone also makes the result false.
    return out.Close() && written;
}

bool FlushFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
    (void)folder;
    // No folder flush is done on Windows, so the answer is false there.
    return false;
#else
    // A directory opened read-only can be fsynced, which makes a rename inside it last.
    FileDescriptor directory(OpenFile(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
    return directory.IsOpen() && FlushFile(directory.get()) == 0;
#endif
}

bool SystemAllowsWriting(const std::filesystem::path& file) {
#ifdef _WIN32
    return ::_waccess(file.c_str(), 2) == 0;
#else
    return ::access(file.c_str(), W_OK) == 0;
#endif
}

// Up to four random names are tried; only a clash with an existing file earns another try.
bool CanCreateFileIn(const std::filesystem::path& folder) {
    std::random_device random;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const std::filesystem::path probe =
            folder / (".tessaly-probe-" + std::to_string(random()) + ".tmp");
        FileDescriptor file(OpenFile(probe, kProbeFlags, kNewFileMode));
        if (file.IsOpen()) {
            // Closed before removal, since Windows will not delete a file that is still open.
            file.Close();
            std::error_code error;
            std::filesystem::remove(probe, error);
            return true;
        }
        // Only a name taken by another file is worth another try.
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

}  // namespace tessaly
