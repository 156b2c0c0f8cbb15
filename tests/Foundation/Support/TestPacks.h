// Texture packs made up by a test, with their hash indexes and pack lists.
#pragma once

#include "Foundation/Resources/PackFormat.h"
#include "Platform/Engine/Image.h"
#include "tests/Support/TestFiles.h"

#include <map>

/// A zlib stream with its header.
std::string Deflate(std::string_view bytes);
std::string_view BytesOf(const Engine::Image& image);

class TestPacks {
public:
    /// A picture in a pack of its own, or of its own page where actor images must share a pack.
    TextureHashInfo& Add(int64_t id, const Engine::Image& image);
    TextureHashInfo& Add(int64_t id, int width, int height, uint32_t argb);
    /// A picture whose block holds `stored`. The record may be changed until the next call.
    TextureHashInfo& AddBlock(int64_t id, int width, int height, BlockFormat format, std::string_view stored);
    /// A further picture in the page that was added last.
    TextureHashInfo& AddToLastPage(int64_t id);
    void AddMapTile(int64_t id, std::string_view jpeg) { m_tiles[id] = jpeg; }

    bool IsEmpty() const { return m_records.empty() && m_tiles.empty(); }
    /// Writes the indexes and lists to "res/<indexFolder>" and the packs and tiles to "downres/res/<packFolder>".
    void Write(const TempDir& work, const std::string& indexFolder, const std::string& packFolder) const;
    void Write(const TempDir& work, const std::string& folder = kCommonResourceFolder) const
    {
        Write(work, folder, folder);
    }

private:
    struct Pack {
        std::string bytes;
        uint8_t pageCount = 0;
    };

    int32_t ChoosePackFileNo(int64_t id) const;

    std::vector<TextureHashInfo> m_records;
    std::map<int32_t, Pack> m_packs;
    std::map<int64_t, std::string> m_tiles;
};
