// A fixture of the file-write check: cuts a file to nothing in place.
#include <unistd.h>

int empty(const char* path)
{
    return ::truncate(path, 0);
}
