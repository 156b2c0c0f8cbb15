/*
 * Builds a ZIP archive in memory. Add appends an entry to one string and its directory record to
 * another, and Finish joins the two and adds the end record.
 */
#include "tools/ResourceBuilder/Core/ZipWriter.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <zlib.h>

namespace Resources {
namespace {

constexpr uint16_t kZipVersion = 20;
constexpr uint16_t kUtf8Names = 0x800;
// The low five bits hold the day and the next four the month, so 1 + (1 << 5) = 0x21. A fixed date
// keeps the archive the same for the same input.
constexpr uint16_t kFirstDay = 0x21;  // 1 January 1980
constexpr size_t kZlibHeaderSize = 2;
constexpr size_t kZlibTrailerSize = 4;

template <typename Width>
std::string Fields(std::initializer_list<size_t> values)
{
    std::string bytes;
    for (const size_t value : values)
        AppendRecord(bytes, static_cast<Width>(value));
    return bytes;
}

}  // namespace

void ZipWriter::Add(const std::string& name, std::string_view bytes, const Origin& origin)
{
    m_names.Claim(name, origin);
    const std::string stream = Deflate(bytes, Z_DEFAULT_COMPRESSION);
    // ZIP wants the bare deflate data, so the zlib wrapping is cut off: a stream of 20 bytes
    // leaves 14.
    const std::string data = stream.substr(kZlibHeaderSize, stream.size() - kZlibHeaderSize - kZlibTrailerSize);
    const uLong crc = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());

    const std::string head = Fields<uint16_t>({kZipVersion, kUtf8Names, Z_DEFLATED, /*time*/ 0, kFirstDay}) +
                             Fields<uint32_t>({crc, data.size(), bytes.size()}) +
                             Fields<uint16_t>({name.size(), /*extra*/ 0});
    // The size of m_entries is the offset at which this entry will start, so the record must be
    // made before the entry is appended.
    m_directory += "PK\1\2" + Fields<uint16_t>({kZipVersion}) + head +
                   Fields<uint16_t>({/*comment*/ 0, /*disk*/ 0, /*kind*/ 0}) +
                   Fields<uint32_t>({/*attributes*/ 0, m_entries.size()}) + name;
    m_entries += "PK\3\4" + head + name + data;
    ++m_count;
}

std::string ZipWriter::Finish() const
{
    // The directory follows the entries directly, so their total size is also its offset.
    return m_entries + m_directory + "PK\5\6" + Fields<uint16_t>({/*disks*/ 0, 0, m_count, m_count}) +
           Fields<uint32_t>({m_directory.size(), m_entries.size()}) + Fields<uint16_t>({/*comment*/ 0});
}

}  // namespace Resources
