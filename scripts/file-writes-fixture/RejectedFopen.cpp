// A fixture of the file-write check: appends with C's stdio.
#include <cstdio>

std::FILE* appendTo(const char* path)
{
    return std::fopen(path, "ae");
}
