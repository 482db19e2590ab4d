// A fixture of the file-write check: the careful writer, allowed whole.
#include <cstdio>
#include <cstdlib>
#include <string>

bool write(const std::string& path)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkostemp(temporary.data(), 0);
    return fd >= 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
}
