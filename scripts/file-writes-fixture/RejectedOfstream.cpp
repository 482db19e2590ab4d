// A fixture of the file-write check: writes a file around the careful writer.
#include <fstream>

void save(const char* path, const char* text)
{
    std::ofstream(path) << text;
}
