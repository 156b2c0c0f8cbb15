/*
 * Lists the entries of a zip file once, in Open, and afterwards reads them on demand.
 * ReadDirectory maps each name to its position in the archive, and Read jumps to that position and
 * unpacks the entry in memory. The map does not change after Open, so only the unzip handle, which
 * has one current entry, needs the mutex.
 */
#include "Platform/Engine/ZipArchive.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"

#include <algorithm>

#include <iconv.h>
#include <minizip/unzip.h>

namespace Engine {
namespace {

/// Empty when `text` is not valid in the encoding `from`.
std::string Recode(std::string text, const char* from, const char* to)
{
    // Fails when the system does not know one of the encodings; the name then simply gets no other
    // spelling.
    const iconv_t converter = iconv_open(to, from);
    if (converter == reinterpret_cast<iconv_t>(-1))
        return {};
    // A GBK character takes at most three bytes in UTF-8, and the other direction does not grow,
    // so this is room enough both ways.
    std::string result(text.size() * 3, '\0');
    char* in = text.data();
    char* out = result.data();
    size_t inLeft = text.size();
    size_t outLeft = result.size();
    const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    result.resize(converted ? result.size() - outLeft : 0);
    return result;
}

std::optional<std::string> ReadCurrentEntry(unzFile file)
{
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(file, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(file) != UNZ_OK)
        return std::nullopt;
    // Grown as the data arrives: the stated size may be a lie.
    std::string bytes;
    char chunk[16384];
    int count = 0;
    while ((count = unzReadCurrentFile(file, chunk, sizeof chunk)) > 0)
        bytes.append(chunk, count);
    // The checksum is compared when an entry that was read to its end is closed, so the result of
    // closing matters.
    const bool checksumMatches = unzCloseCurrentFile(file) == UNZ_OK;
    if (count < 0 || !checksumMatches || bytes.size() != info.uncompressed_size)
        return std::nullopt;
    return bytes;
}

}  // namespace

std::unique_ptr<ZipArchive> ZipArchive::Open(std::string_view path)
{
    const std::string fullPath = FileSystem::FullPath(path);
    if (fullPath.empty())
        return nullptr;
    // The archive takes over the handle before anything is checked, so that each return below
    // closes it.
    std::unique_ptr<ZipArchive> archive(new ZipArchive(fullPath, unzOpen64(fullPath.c_str())));
    if (archive->m_file && archive->ReadDirectory())
        return archive;
    LogError("Damaged zip file %s", fullPath.c_str());
    return nullptr;
}

ZipArchive::ZipArchive(std::string path, void* file) : m_path(std::move(path)), m_file(file) {}

ZipArchive::~ZipArchive()
{
    if (m_file)
        unzClose(m_file);
}

bool ZipArchive::ReadDirectory()
{
    unz_global_info64 directory;
    if (unzGetGlobalInfo64(m_file, &directory) != UNZ_OK)
        return false;
    for (uint64_t i = 0; i < directory.number_entry; ++i) {
        // One byte is held back when the name is fetched, because a name that fills the buffer
        // comes without a terminating zero.
        char name[1024] = {};
        unz64_file_pos position;
        if ((i == 0 ? unzGoToFirstFile(m_file) : unzGoToNextFile(m_file)) != UNZ_OK ||
            unzGetCurrentFileInfo64(m_file, nullptr, name, sizeof name - 1, nullptr, 0, nullptr, 0) != UNZ_OK ||
            unzGetFilePos64(m_file, &position) != UNZ_OK)
            return false;
        // Folders are left out. Of two entries with the same name the first one counts, and the
        // name is listed once.
        if (!std::string_view(name).ends_with('/') &&
            m_entries.emplace(name, Position{position.pos_in_zip_directory, position.num_of_file}).second)
            m_names.emplace_back(name);
    }

    // The other spellings come last, so that none of them hides a stored name.
    for (const std::string& name : m_names) {
        // ASCII text has the same bytes in both encodings, so it has no other spelling.
        if (std::ranges::all_of(name, [](unsigned char c) { return c < 0x80; }))
            continue;
        // A conversion that fails gives an empty string and is passed over. A spelling that is
        // already in the map keeps its entry.
        for (const std::string& spelling : {Recode(name, "UTF-8", "GBK"), Recode(name, "GBK", "UTF-8")}) {
            if (!spelling.empty())
                m_entries.emplace(spelling, m_entries.at(name));
        }
    }
    return true;
}

std::optional<std::string> ZipArchive::Read(std::string_view name) const
{
    const auto entry = m_entries.find(name);
    if (entry == m_entries.end())
        return std::nullopt;
    // Held until the entry is unpacked: another thread that moved the handle on in between would
    // mix up two entries.
    const std::lock_guard lock(m_mutex);
    const unz64_file_pos position{entry->second.offset, entry->second.index};
    auto bytes = unzGoToFilePos64(m_file, &position) == UNZ_OK ? ReadCurrentEntry(m_file) : std::nullopt;
    if (!bytes)
        LogError("Damaged entry %s in %s", entry->first.c_str(), m_path.c_str());
    return bytes;
}

}  // namespace Engine
