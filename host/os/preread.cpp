/*
 * Has the kernel read a file ahead through a short-lived mapping, which outlasts the closing of
 * its descriptor.
 */
#include "os/preread.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace os {

bool prereadFile(const std::filesystem::path &path)
{
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0)
        return false;
    struct stat status = {};
    // An empty file gives 0 here, as a failed fstat() does; mmap() refuses that length.
    const size_t size = ::fstat(descriptor, &status) == 0 ? size_t(status.st_size) : 0;
    void *view = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    ::close(descriptor);
    if (view == MAP_FAILED)
        return false;
    ::madvise(view, size, MADV_WILLNEED);
    ::munmap(view, size);
    return true;
}

} // namespace os
