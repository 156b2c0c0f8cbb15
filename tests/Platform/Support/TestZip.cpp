/*
 * Writes a map of names and contents as a new zip, deflated at level 6. Entries follow the map's
 * order, sorted by name.
 */
#include "tests/Platform/Support/TestZip.h"

#include <minizip/zip.h>

std::string WriteZip(const std::string& path, const std::map<std::string, std::string>& entries)
{
    const zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    for (const auto& [name, bytes] : entries) {
        zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6);
        zipWriteInFileInZip(zip, bytes.data(), bytes.size());
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
    return path;
}
