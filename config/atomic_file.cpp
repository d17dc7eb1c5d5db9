#include "config/atomic_file.h"

#include <fstream>
#include <random>

#include "config/durable_file.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// The user's "read-only" mark is honoured even where the system would allow the write anyway
// (an administrator); the system's answer covers everything the bits cannot say: another
// owner, a read-only mount, an access list.
bool IsReadOnly(const fs::path& file, const fs::file_status& status) {
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none ||
           !SystemAllowsWriting(file);
}

// A name beside the file that no other file holds. Creation is not exclusive, but the random
// part makes two writers meeting on one name unlikely enough for a settings file.
std::optional<fs::path> PickTemporaryName(const fs::path& file) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path candidate = file;
        candidate += "." + std::to_string(random()) + ".tmp";
        std::error_code error;
        if (!fs::exists(candidate, error) && !error) {
            return candidate;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& file, std::size_t limit) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) {
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // Read in pieces rather than by the size asked first: the file may grow meanwhile, and a
    // huge one must cost no more than the limit.
    std::string content;
    char chunk[64 * 1024];
    while (in && content.size() <= limit) {
        in.read(chunk, static_cast<std::streamsize>(sizeof chunk));
        content.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    if (in.bad() || content.size() > limit) {
        return std::nullopt;
    }
    return content;
}

bool ReplaceFileAtomically(const fs::path& file, std::string_view content) {
    std::error_code error;
    // Renaming over a link would replace the link; the file it points to is the one meant.
    fs::path target = file;
    if (fs::is_symlink(file, error)) {
        target = fs::weakly_canonical(file, error);
        if (error) {
            return false;
        }
    }
    const fs::file_status status = fs::status(target, error);
    const bool existed = fs::exists(status);
    if (existed && IsReadOnly(target, status)) {
        return false;
    }

    const std::optional<fs::path> temporary = PickTemporaryName(target);
    if (!temporary) {
        return false;
    }
    bool replaced = WriteFileDurably(*temporary, content);
    if (replaced && existed) {
        fs::permissions(*temporary, status.permissions(), error);
    }
    if (replaced) {
        fs::rename(*temporary, target, error);
        replaced = !error;
    }
    if (replaced) {
        FlushFolder(target.parent_path().empty() ? fs::path(".") : target.parent_path());
    }
    if (!replaced) {
        fs::remove(*temporary, error);
    }
    return replaced;
}

}  // namespace tessaly
