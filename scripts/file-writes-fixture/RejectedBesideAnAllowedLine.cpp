// A fixture of the file-write check: the device node is allowed, the file beside it is not.
#include <fstream>

#include <fcntl.h>

int openDevice()
{
    return ::open("/dev/uinput", O_WRONLY | O_CLOEXEC);
}

void keep(const char* path)
{
    std::ofstream(path, std::ios::app) << "kept";
}
