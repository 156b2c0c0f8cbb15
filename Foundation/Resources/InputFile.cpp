/*
 * Opens a file once and reads pieces of it at given offsets, without moving a shared file
 * position.
 */
#include "Foundation/Resources/InputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

InputFile::InputFile(const std::string& path) : m_descriptor(open(path.c_str(), O_RDONLY | O_CLOEXEC))
{
    // Anything but a regular file, a folder for instance, leaves the size at -1.
    struct stat status;
    if (m_descriptor >= 0 && fstat(m_descriptor, &status) == 0 && S_ISREG(status.st_mode))
        m_size = status.st_size;
}

InputFile::~InputFile()
{
    if (m_descriptor >= 0)
        close(m_descriptor);
}

bool InputFile::ReadAt(int64_t offset, void* out, size_t length) const
{
    return pread(m_descriptor, out, length, offset) == static_cast<ssize_t>(length);
}
