/*
 * Keeps a folder in step with what a build produces, by means of a manifest of earlier files and a
 * stamp over the contents. The constructor loads the manifest, IsCurrent compares it with the
 * disk, Put records and writes files under a lock, and Finish removes leftovers and writes both
 * records. Finish must come after the last Put, because it treats every earlier path that was not
 * put as obsolete.
 */
#include "tools/ResourceBuilder/Core/OutputTree.h"

#include "tools/ResourceBuilder/Core/Files.h"

#include <algorithm>
#include <fstream>

namespace Resources {
namespace {

/// The digest of the inputs, then a line of size and path for each file made.
constexpr char kManifestName[] = ".manifest";

}  // namespace

OutputTree::OutputTree(fs::path folder) : m_folder(std::move(folder))
{
    std::ifstream manifest(m_folder / kManifestName);
    manifest >> m_earlierInputDigest;
    uintmax_t size = 0;
    // Only the blanks after the size are skipped, so a path may contain spaces: "120 a b.txt"
    // gives 120 and "a b.txt". A missing manifest leaves the digest and the map empty.
    for (std::string path; std::getline(manifest >> size >> std::ws, path);)
        m_earlierSizes[path] = size;
}

bool OutputTree::IsCurrent(const std::string& inputDigest) const
{
    const auto isPresent = [&](const auto& file) {
        std::error_code error;
        return fs::file_size(m_folder / file.first, error) == file.second;
    };
    return inputDigest == m_earlierInputDigest && fs::exists(m_folder / kStampName) &&
           std::ranges::all_of(m_earlierSizes, isPresent);
}

void OutputTree::Put(const std::string& path, std::string_view bytes, const Origin& origin)
{
    // Reading and hashing stay outside the lock so that threads can do them in parallel.
    const bool changed = ReadDiskFile(m_folder / path) != bytes;
    const std::string digest = Digest(bytes);

    const std::lock_guard lock(m_mutex);
    m_claimed.Claim(path, origin);
    m_digests[path] = digest;
    if (!changed)
        return;
    // Should this build fail, the next must neither trust the tree nor forget the file.
    fs::remove(m_folder / kStampName);
    WriteFile(m_folder / path, bytes);
    // Noted at once, so that after a failed build the next one still knows the file as its own. In
    // a new manifest "unfinished" fills the place of the digest, and it can equal no hexadecimal
    // digest.
    if (!m_earlierSizes.contains(path)) {
        std::ofstream manifest(m_folder / kManifestName, std::ios::app);
        manifest << (manifest.tellp() == 0 ? "unfinished\n" : "") << bytes.size() << ' ' << path << '\n';
    }
    ++m_changeCount;
}

int OutputTree::Finish(const std::string& inputDigest)
{
    for (const auto& [path, size] : m_earlierSizes) {
        if (!m_digests.contains(path))
            Remove(path);
    }

    std::string manifest = inputDigest + "\n";
    std::string contents;
    for (const auto& [path, digest] : m_digests) {
        manifest += std::to_string(fs::file_size(m_folder / path)) + " " + path + "\n";
        // The map is sorted by path, so the stamp does not depend on the order in which threads
        // called Put.
        contents += digest + path;
    }
    WriteFile(m_folder / kManifestName, manifest);
    if (const std::string stamp = Digest(contents) + "\n"; ReadDiskFile(m_folder / kStampName) != stamp)
        WriteFile(m_folder / kStampName, stamp);
    return m_changeCount;
}

void OutputTree::Remove(const std::string& path)
{
    // The walk upwards ends at the first folder that still holds something.
    std::error_code error;
    // For "a/b/c.png" this tries the file, then "a/b", then "a". A folder that is not empty sets
    // the error and ends the loop, and the empty path ends it before the root folder itself.
    for (fs::path entry = path; !entry.empty() && !error; entry = entry.parent_path())
        fs::remove(m_folder / entry, error);
    ++m_changeCount;
}

}  // namespace Resources
