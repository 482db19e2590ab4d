// A fixture of the file-write check: opens a file for writing, the flags on a line of their own.
#include <fcntl.h>

int openForWriting(const char* path)
{
    return ::open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
}
