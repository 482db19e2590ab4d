#include "TarnKit/Foundation/Files/UniqueFd.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

namespace tarn {

UniqueFd UniqueFd::duplicate() const
{
    if (m_fd < 0) {
        return UniqueFd();
    }
    return UniqueFd(::fcntl(m_fd, F_DUPFD_CLOEXEC, 0));
}

void UniqueFd::reset(int fd)
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
    m_fd = fd;
}

int UniqueFd::close()
{
    return ::close(std::exchange(m_fd, -1));
}

bool UniqueFd::writeAll(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace tarn
