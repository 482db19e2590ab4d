// A fixture of the file-write check: copies a file over another.
#include <filesystem>

void copy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}
