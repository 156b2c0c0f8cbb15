/*
 * The put overloads append to one byte string, and the get overloads take values back from a
 * single read position. The bytes carry no type marks, so a reader must ask for the same types in
 * the same order as they were put. Loading replaces the bytes and rewinds the position.
 */
#include "Foundation/Serialize/XSerialize.h"

#include "Foundation/Core/DiskFile.h"
#include "Foundation/Core/LittleEndian.h"

bool XSerialize::put(int value)
{
    AppendLittleEndian<int32_t>(m_data, value);
    return true;
}

bool XSerialize::put(bool value)
{
    AppendLittleEndian<uint8_t>(m_data, value);
    return true;
}

bool XSerialize::put(float value)
{
    AppendLittleEndian(m_data, value);
    return true;
}

bool XSerialize::put(const std::string& value)
{
    put(static_cast<int>(value.size()));
    m_data += value;
    return true;
}

template <class Stored, class T>
bool XSerialize::GetScalar(T& value)
{
    // Checked before anything moves: with 3 bytes left an int fails without consuming them, and a
    // bool can still be read.
    if (!IsLeft(sizeof(Stored)))
        return false;
    value = static_cast<T>(ReadLittleEndian<Stored>(&m_data[m_position]));
    m_position += sizeof(Stored);
    return true;
}

bool XSerialize::get(int& value)
{
    return GetScalar<int32_t>(value);
}

bool XSerialize::get(bool& value)
{
    return GetScalar<uint8_t>(value);
}

bool XSerialize::get(float& value)
{
    return GetScalar<float>(value);
}

bool XSerialize::get(std::string& value)
{
    int announced = 0;
    if (!get(announced))
        return true;
    // A negative count reads as an empty text. When the count exceeds what remains, the value
    // stays, but the position is already behind the count.
    const size_t length = std::max(announced, 0);
    if (length > Remaining())
        return false;
    value.assign(m_data, m_position, length);
    m_position += length;
    return true;
}

bool XSerialize::Save(const std::string& path) const
{
    return !m_data.empty() && WriteDiskFile(path, m_data);
}

bool XSerialize::Load(const std::string& path)
{
    // A file that cannot be read loads as empty data, so the earlier content is dropped either
    // way.
    LoadFromMem(ReadDiskFile(path).value_or(""));
    return !m_data.empty();
}

bool XSerialize::SaveToMem(std::string& data) const
{
    data = m_data;
    return true;
}

bool XSerialize::LoadFromMem(std::string data)
{
    m_data = std::move(data);
    m_position = 0;
    return true;
}
