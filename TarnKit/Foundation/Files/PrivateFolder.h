#pragma once

// Makes the folders a file is written into. A folder the program makes is the user's alone (mode
// 0700, whatever the umask): what the program keeps there (settings, logs, commands) is nobody
// else's to read, and a folder others can write into would let them plant links and files.
// Folders that are already there are left as they are.

#include <filesystem>
#include <system_error>

namespace tarn {

class PrivateFolder {
public:
    // Creates `folder` and every missing folder above it. Nothing when `folder` is a folder
    // afterwards (links on the way are followed), else the system's reason.
    [[nodiscard]] static std::error_code createMissing(const std::filesystem::path& folder);
};

} // namespace tarn
