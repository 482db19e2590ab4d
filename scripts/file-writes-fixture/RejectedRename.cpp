// A fixture of the file-write check: moves a file over another.
#include <filesystem>

void replace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::rename(from, to);
}
