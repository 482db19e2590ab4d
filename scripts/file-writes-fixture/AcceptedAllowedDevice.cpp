// A fixture of the file-write check: a device node, as the allow-list says.
#include <fcntl.h>

int openDevice()
{
    return ::open("/dev/uinput", O_WRONLY | O_CLOEXEC);
}
