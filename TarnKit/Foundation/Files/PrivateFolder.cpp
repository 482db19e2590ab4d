#include "TarnKit/Foundation/Files/PrivateFolder.h"

#include <cerrno>

#include <sys/stat.h>

namespace tarn {

std::error_code PrivateFolder::createMissing(const std::filesystem::path& folder)
{
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) {
        return {};
    }
    const auto parent = folder.parent_path();
    if (parent != folder && !parent.empty()) {
        if (const auto reason = createMissing(parent)) {
            return reason;
        }
    }
    if (::mkdir(folder.c_str(), 0700) == 0) {
        // mkdir takes the umask off the mode; the folder must not be left open to others, nor
        // closed to its owner by an odd umask.
        return ::chmod(folder.c_str(), 0700) == 0 ? std::error_code {}
                                                  : std::error_code(errno, std::generic_category());
    }
    const int reason = errno;
    // Another writer may have made it in the meantime.
    if (reason == EEXIST && std::filesystem::is_directory(folder, error)) {
        return {};
    }
    return {reason, std::generic_category()};
}

} // namespace tarn
