// Reads and writes map files, and finds them in the map archive.
#pragma once

#include "GameData/Maps/MapData.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {
class ZipArchive;
}

/// Every read gives nothing for a file that is absent or damaged.
class TerrainDataServer {
public:
    static constexpr char kArchiveName[] = "map.zip";

    TerrainDataServer();
    ~TerrainDataServer();

    /// Adds an archive, if it exists. Of two that hold the same map, the one added first wins.
    bool AddArchive(const std::string& path);
    bool IsEmpty() const { return m_archives.empty(); }
    void Clear();
    /// The key may be GBK or UTF-8.
    std::optional<MapData> Read(std::string_view mapKey) const;
    std::optional<MapBaseInfo> ReadMapBaseInfo(std::string_view mapKey) const;

    static std::string GetFileName(std::string_view mapKey) { return std::string(mapKey) + ".map"; }
    /// From the bytes of a map file, and back.
    static std::optional<MapData> ReadStr(std::string_view file);
    static std::string WriteStr(const MapData& map);

private:
    std::string ReadFile(std::string_view mapKey) const;

    std::vector<std::unique_ptr<Engine::ZipArchive>> m_archives;
};
