// The image hash index: tells for every image id where its picture lies. It is built once while loading; afterwards
// any thread may look ids up, which neither allocates nor touches a file.
#pragma once

#include "Foundation/Resources/TextureHashInfoBatch.h"

#include <memory>
#include <string>

class MImageHashTable {
public:
    /// The MapAngleMode that the resources were set up for.
    static inline int m_IsGameAngle60 = 0;

    /// Whether such pictures lie in the common resource folder rather than the mode's. A whole type has pack key 0.
    static bool IsCommonResource(int type, bool newAvatar, int32_t packKey);
    /// The place of an id in a list of ascending ids, or -1.
    static int GetHashInfoIndex(int64_t id, std::span<const TextureHashInfo> list);

    /// Reads the index files under `hashRoot`; one that is missing or damaged adds nothing.
    void InitResource(const std::string& hashRoot, const std::string& folder, bool newAvatar);
    /// The same with the server's overlay on top.
    void InitResource2(const std::string& hashRoot, const std::string& folder, bool newAvatar);

    TextureHashInfo* GetHashInfo(int64_t id) const;
    TextureHashInfoBatch* GetHashInfoBatch(int type, int group) const;
    /// The list that holds the image if any does.
    std::span<TextureHashInfo> GetHashList(const ImageDivID& div) const;

    bool IsNewAvatar() const { return m_newAvatar; }

private:
    enum class Source { kShipped, kCommonPacksOnly, kOverlay };
    struct HashFile {
        std::string path;
        Source source;
    };

    void AddHash(const std::string& hashRoot, const std::string& folder, bool newAvatar);
    std::vector<TextureHashInfo> ReadMergedRecords() const;
    void BuildBatches();

    std::vector<HashFile> m_files;  // a later file's record replaces an earlier one's
    std::array<std::unique_ptr<TextureHashInfoBatch>, kIndexedTypeCount * kGroupsPerType> m_batches;  // by pack key
    bool m_newAvatar = false;
};
