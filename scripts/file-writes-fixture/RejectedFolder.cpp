// A fixture of the file-write check: makes a folder with the umask's mode, open to others.
#include <filesystem>

void makeSettingsFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
}
