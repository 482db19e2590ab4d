// A fixture of the file-write check: tests write their fixtures as they like.
#include <fstream>

void fixture(const char* path)
{
    std::ofstream(path) << "test data";
}
