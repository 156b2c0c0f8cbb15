/*
 * Turns map drawings written as text commands into map data. ReadMapSources reads the kit once and
 * gives every file a new MapDrawer, whose Draw runs the lines in order through Run. Grounds and
 * objects go straight into the map, while painted cells are gathered by image and become layers
 * after the last line, so surfaces follow the grounds wherever their commands stand. Painted, kept
 * and occupied cells meet in m_kept, which scattering avoids, so moving a command can change where
 * later objects land.
 */
#include "tools/ResourceBuilder/Maps/MapSource.h"

#include "tools/ResourceBuilder/Art/Picture.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/SourceText.h"
#include "tools/ResourceBuilder/Maps/Shape.h"

#include <algorithm>
#include <random>
#include <set>

namespace Resources {
namespace {

using Words = std::span<const std::string>;

constexpr int kMargin = MapBaseInfo::kMargin;

struct KitEntry {
    std::string kind;
    uint32_t image = 0;
    Cell footprint;  ///< the cells that it blocks
    bool flat = false;
    int frameCount = 1;
};
using Kit = std::map<std::string, KitEntry>;

// Needs at least three words, which ReadKit has checked. The name in words[1] is left to ReadKit.
// Options may come in any order, and a repeated one overrides the earlier.
KitEntry ParseKitEntry(Words words, const Origin& origin)
{
    KitEntry entry{words[0], static_cast<uint32_t>(ParseInteger(words[2], origin, 1, kHighestImageId))};
    for (const std::string& word : words.subspan(3)) {
        const auto option = Split(word, "=");
        if (word == "flat")
            entry.flat = true;
        else if (option.size() == 2 && option[0] == "blocks")
            entry.footprint = ParseCell(option[1], origin);
        else if (option.size() == 2 && option[0] == "frames")
            entry.frameCount = static_cast<int>(ParseInteger(option[1], origin, 1, kMaxAnimationFrames));
        else
            throw BuildError(origin, "unknown option '" + word + "'");
    }
    return entry;
}

Kit ReadKit(const fs::path& path)
{
    Kit kit;
    UniqueKeys names;
    for (const SourceLine& line : ReadLines(path)) {
        const auto words = Split(line.text);
        if (words.size() < 3)
            throw BuildError(line.origin, "expected a kind, a name and an image id");
        // The kit is keyed by name alone, whatever the kind, and the assignment below would
        // replace an earlier entry, so the name is claimed first.
        names.Claim(words[1], line.origin);
        kit[words[1]] = ParseKitEntry(words, line.origin);
    }
    return kit;
}

/// Carries out the commands of one map, in order.
class MapDrawer {
public:
    explicit MapDrawer(const Kit& kit) : m_kit(kit) {}

    MapSource Draw(const fs::path& path)
    {
        for (const SourceLine& line : ReadLines(path)) {
            m_origin = line.origin;
            Run(Split(line.text));
        }
        // Run lets no other command pass before a size, so this catches a file without commands.
        if (m_map.CellCount() == 0)
            throw BuildError({path}, "the map has no size");
        for (const auto& [image, cells] : m_surfaces)
            AddSurfaceLayer(image, cells);
        return {path.stem(), {path}, std::move(m_map), m_overviewImage};
    }

private:
    void Run(const std::vector<std::string>& words)
    {
        struct Command {
            void (MapDrawer::*run)(Words);
            size_t leastArguments;
        };
        static const std::map<std::string_view, Command> kCommands = {
            {"size", {&MapDrawer::SetSize, 1}},     {"overview", {&MapDrawer::SetOverview, 1}},
            {"ground", {&MapDrawer::LayGround, 1}}, {"paint", {&MapDrawer::Paint, 2}},
            {"keep", {&MapDrawer::Keep, 1}},        {"place", {&MapDrawer::Place, 2}},
            {"fill", {&MapDrawer::Fill, 2}},        {"scatter", {&MapDrawer::Scatter, 3}},
        };
        const auto command = kCommands.find(words[0]);
        // The count includes the command word itself, so scatter, with at least 3 arguments, needs
        // 4 words.
        if (command == kCommands.end() || words.size() <= command->second.leastArguments)
            throw BuildError(m_origin, "unknown or incomplete command '" + words[0] + "'");
        // Both sides are true for the first size and both false for the commands after it. A
        // second size, or anything before the first, makes them differ.
        if ((words[0] == "size") != (m_map.CellCount() == 0))
            throw BuildError(m_origin, "a map begins with its one size");
        (this->*command->second.run)(Words(words).subspan(1));
    }

    const KitEntry& Find(const std::string& kind, const std::string& name) const
    {
        const auto found = m_kit.find(name);
        if (found == m_kit.end() || found->second.kind != kind)
            throw BuildError(m_origin, "the kit has no " + kind + " '" + name + "'");
        return found->second;
    }

    void SetSize(Words words)
    {
        const Cell size = ParseCell(words[0], m_origin);
        if (size.x < 1 || size.y < 1)
            throw BuildError(m_origin, "a map has at least one cell");
        m_map.width = size.x;
        m_map.height = size.y;
        m_map.blocked.resize(m_map.CellCount());
    }

    void SetOverview(Words words) { m_overviewImage = ParseInteger(words[0], m_origin, 1, kHighestImageId); }

    /// A layer of tiles `cells` wide and high that covers the map and its margin.
    MapTileLayer& AddLayer(int cells, int shift)
    {
        // Rounds up, so that the last tile may reach past the margin: a side of 20 with a margin
        // of 4 would need (20 + 8 + 7) / 8 = 4 tiles of 8 cells.
        const auto count = [&](int side) { return (side + 2 * kMargin + cells - 1) / cells; };
        // Layer positions count half cells, so a shift of 1 moves the layer by half a cell.
        const int corner = shift - 2 * kMargin;
        MapTileLayer layer{corner, corner, 2 * cells, 2 * cells, count(m_map.width), count(m_map.height)};
        layer.imageIds.resize(static_cast<size_t>(layer.columns * layer.rows));
        return m_map.layers.emplace_back(std::move(layer));
    }

    void LayGround(Words words)
    {
        std::ranges::fill(AddLayer(kGroundCells, 0).imageIds, Find("ground", words[0]).image);
    }

    /// Each tile lies between the centres of four cells, and shows the edge that runs between them.
    void AddSurfaceLayer(uint32_t image, const std::set<Cell>& cells)
    {
        MapTileLayer& layer = AddLayer(1, 1);
        auto id = layer.imageIds.begin();
        for (int row = 0; row < layer.rows; ++row) {
            for (int column = 0; column < layer.columns; ++column) {
                const int x = column - kMargin;
                const int y = row - kMargin;
                // A covered cell sets the bit of its corner. With both left cells covered the sum
                // is 1 + 4 = 5, and at column 6, row 1 the tile is image + 6 * 16 + 5. Column and
                // row choose the place in the pattern because x and y start at -kMargin, where %
                // would give negative places.
                const int corners = cells.contains({x, y}) * kTopLeft + cells.contains({x + 1, y}) * kTopRight +
                                    cells.contains({x, y + 1}) * kBottomLeft +
                                    cells.contains({x + 1, y + 1}) * kBottomRight;
                *id++ = corners == 0 ? 0 : GetSurfaceTileID(image, column, row, corners);
            }
        }
    }

    void Paint(Words words)
    {
        const KitEntry& surface = Find("surface", words[0]);
        for (const Cell cell : ParseShape(words.subspan(1), m_origin)) {
            m_surfaces[surface.image].insert(cell);
            m_kept.insert(cell);
            // A surface without `blocks` opens its cells again, so a path painted over a blocking
            // surface can be walked. Whether a footprint is given counts here, not its size.
            SetBlocked(cell, surface.footprint != Cell{});
        }
    }

    void Keep(Words words)
    {
        for (const Cell cell : ParseShape(words, m_origin))
            m_kept.insert(cell);
    }

    void Place(Words words)
    {
        for (const std::string& word : words.subspan(1))
            AddObject(Find("object", words[0]), ParseCell(word, m_origin));
    }

    void Fill(Words words)
    {
        for (const Cell cell : ParseShape(words.subspan(1), m_origin))
            AddObject(Find("object", words[0]), cell);
    }

    void Scatter(Words words)
    {
        constexpr int kTriesPerObject = 8;
        const auto names = Split(words[0], ",");
        int64_t left = ParseInteger(words[1], m_origin, 1, MapBaseInfo::kMaxSide);
        const std::vector<Cell> cells = ParseShape(words.subspan(2), m_origin);
        // The tries are limited, so a crowded area ends with fewer objects and no error: 10
        // objects get 80 tries.
        for (int64_t tries = left * kTriesPerObject; tries > 0 && left > 0 && !cells.empty() && !names.empty();
             --tries) {
            // The raw generator is used with % because std::uniform_int_distribution may differ
            // between standard libraries. Two numbers are drawn even for a try that fails, so a
            // change in the draws shifts everything scattered later in the map.
            const KitEntry& object = Find("object", names[m_random() % names.size()]);
            const Cell cell = cells[m_random() % cells.size()];
            if (!HasRoom(cell))
                continue;
            AddObject(object, cell);
            --left;
        }
    }

    /// Scattered objects never touch anything, so they close no way.
    bool HasRoom(Cell cell) const
    {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (m_kept.contains({cell.x + dx, cell.y + dy}))
                    return false;
            }
        }
        return true;
    }

    void AddObject(const KitEntry& object, Cell cell)
    {
        if (cell.x > m_map.width + kMargin || cell.y > m_map.height + kMargin || std::min(cell.x, cell.y) < -kMargin)
            throw BuildError(m_origin, "an object lies beyond the map's margin");
        m_map.objects.push_back({object.image, cell.x, cell.y, object.frameCount, object.flat});
        // A flat object without a footprint leaves no mark, so others may be scattered over it.
        if (!object.flat)
            m_kept.insert(cell);
        // The footprint is centred on the cell and grows up from it: 3,2 at 10,5 covers x 9 to 11
        // on rows 5 and 4. An even width leans left.
        for (int up = 0; up < object.footprint.y; ++up) {
            for (int across = 0; across < object.footprint.x; ++across) {
                const Cell covered{cell.x - object.footprint.x / 2 + across, cell.y - up};
                m_kept.insert(covered);
                SetBlocked(covered, true);
            }
        }
    }

    void SetBlocked(Cell cell, bool blocked)
    {
        // Painted areas and footprints may reach into the margin, which has no blocked flags.
        if (m_map.Contains(cell.x, cell.y))
            m_map.blocked[m_map.IndexOf(cell.x, cell.y)] = blocked;
    }

    const Kit& m_kit;
    Origin m_origin;
    MapData m_map;
    int64_t m_overviewImage = 0;
    std::map<uint32_t, std::set<Cell>> m_surfaces;  ///< by first image, which orders their layers
    std::set<Cell> m_kept;                          ///< nothing is scattered on or beside these
    std::mt19937 m_random;                          ///< with its fixed default seed
};

}  // namespace

std::vector<MapSource> ReadMapSources(const fs::path& sources)
{
    const auto files = ListFiles(sources / "maps", ".map");
    // Without maps the kit is not read, so it may be absent.
    if (files.empty())
        return {};
    const Kit kit = ReadKit(sources / "maps" / "Kit.txt");
    std::vector<MapSource> maps;
    // A new drawer per file starts the random numbers afresh, so editing one map leaves the
    // scattering in the others alone.
    for (const fs::path& file : files)
        maps.push_back(MapDrawer(kit).Draw(file));
    return maps;
}

}  // namespace Resources
