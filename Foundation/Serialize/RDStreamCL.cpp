#include "Foundation/Serialize/RDStreamCL.h"

#include "Foundation/Core/LittleEndian.h"

#include <algorithm>

int32_t RDStreamCL::ReadIntM()
{
    char bytes[sizeof(int32_t)];
    return ReadBufferM(bytes, sizeof bytes) ? ReadLittleEndian<int32_t>(bytes) : 0;
}

bool RDStreamCL::ReadBufferM(void* target, int count)
{
    if (!target || count < 0 || count > GetRemaining())
        return false;
    m_position += static_cast<int>(GetData().copy(static_cast<char*>(target), count, m_position));
    return true;
}

bool RDStreamCL::ReadStrM(char* target, int capacity)
{
    const int start = m_position;
    const int32_t length = ReadIntM();
    if (!target || m_position == start || length < 0 || length >= capacity || length > GetRemaining()) {
        m_position = start;
        return false;
    }
    std::fill_n(target, capacity, '\0');
    return ReadBufferM(target, length);
}

void RDStreamCL::WriteIntM(int32_t value)
{
    AppendLittleEndian(m_written, value);
}

void RDStreamCL::WriteBufferM(const void* source, size_t count)
{
    m_written.append(static_cast<const char*>(source), count);
}
