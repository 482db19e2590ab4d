// A fixture of the file-write check: the allow-list names a write that this file no longer has.
#include <fstream>
#include <string>

std::string load(const char* path)
{
    std::ifstream stream(path);
    return std::string(std::istreambuf_iterator<char>(stream), {});
}
