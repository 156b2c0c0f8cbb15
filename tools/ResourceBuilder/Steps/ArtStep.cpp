// art/: pictures become texture packs and map tiles, with the indexes through which the client finds and checks them.
#include "Foundation/Crypto/CRC32.h"
#include "Foundation/Resources/PackFormat.h"
#include "tools/ResourceBuilder/Art/Gallery.h"
#include "tools/ResourceBuilder/Art/PackWriter.h"
#include "tools/ResourceBuilder/Core/CodeDigests.h"
#include "tools/ResourceBuilder/Core/Files.h"
#include "tools/ResourceBuilder/Core/Parallel.h"
#include "tools/ResourceBuilder/Painters/Painters.h"
#include "tools/ResourceBuilder/Steps/Steps.h"

#include <zlib.h>

#include <set>

namespace Resources {
namespace {

/// All packs are declared common and so lie in the first folder. Which of the two the client searches for a type's
/// indexes depends on its options, so both get them.
const std::string kCommonFolder = std::string(kCommonResourceFolder) + "/";
const std::string kModeFolder = "resource2/";
/// What the content delivery serves beyond the tree, laid out as the tree is: the packs that the client downloads.
const std::string kDeliveryFolder = std::string(kDeliveryOnlyFolder) + "/";

/// A pack or a map tile.
struct TextureFile {
    int type = 0;
    int64_t number = 0;  ///< The pack file number, or the tile's image id.
    std::vector<const Picture*> pictures;
    std::vector<TextureHashInfo> records;
    std::string listEntry;
};

std::vector<TextureFile> GroupIntoFiles(const Gallery& gallery)
{
    std::vector<TextureFile> files;
    for (const auto& [id, picture] : gallery.Pictures()) {
        const int type = GetImageType(id);
        const int64_t number = type == kMapTileImageType ? id : ChoosePackFileNo(id);
        // Ascending ids keep the pictures of a file together.
        if (files.empty() || files.back().type != type || files.back().number != number)
            files.push_back({type, number});
        files.back().pictures.push_back(&picture);
    }
    return files;
}

void WriteTextureFile(TextureFile& file, BuildContext& context)
{
    const Picture& first = *file.pictures.front();
    std::string path;
    std::string bytes;
    if (file.type == kMapTileImageType) {
        path = GetMapTileRelativePath(file.number);
        bytes = context.cache.Get(kArtCodeDigest + first.recipe + " tile", [&] { return first.Render().ToJpeg(); });
    } else {
        const auto packFileNo = static_cast<int32_t>(file.number);
        Pack pack = MakePack(packFileNo, file.pictures, context.cache);
        path = GetPackRelativePath(packFileNo);
        bytes = std::move(pack.file);
        file.records = std::move(pack.records);
    }
    for (const Picture* picture : file.pictures) {
        if (picture->downloaded != first.downloaded)
            throw BuildError(picture->origin, "a downloaded picture shares its pack with one that is not");
    }
    context.output.Put((first.downloaded ? kDeliveryFolder : "") + kCommonFolder + path, bytes, first.origin);

    const uint32_t crc = CRC32(bytes.data(), bytes.size());
    file.listEntry = "    <File ID=\"" + std::to_string(file.number) + "\" Size=\"" + std::to_string(bytes.size()) +
                     "\" CRC=\"" + std::to_string(crc) + "\"/>\n";
}

void WritePictureFile(const std::string& path, const Picture& picture, BuildContext& context)
{
    const auto encode = [&] { return path.ends_with(".jpg") ? picture.Render().ToJpeg() : picture.Render().ToTga(); };
    context.output.Put(path, context.cache.Get(kArtCodeDigest + picture.recipe + path, encode), picture.origin);
}

std::string MakeXml(const std::string& root, const std::string& children)
{
    return "<?xml version=\"1.0\"?>\n<" + root + ">\n" + children + "</" + root + ">\n";
}

std::string MakeHashFile(const std::string& records)
{
    std::string index;
    AppendRecord(index, static_cast<int32_t>(records.size() / sizeof(TextureHashInfo)));
    return Deflate(index + records, Z_DEFAULT_COMPRESSION);
}

void WriteIndexes(const std::vector<TextureFile>& files, OutputTree& output, const Origin& origin)
{
    std::map<int, std::string> listsByType;
    std::map<int, std::string> recordsByType;
    std::set<int32_t> packKeys;
    for (const TextureFile& file : files) {
        listsByType[file.type] += file.listEntry;
        for (const TextureHashInfo& record : file.records)
            AppendRecord(recordsByType[file.type], record);
        if (file.type != kMapTileImageType)
            packKeys.insert(GetPackKey(file.pictures.front()->id));
    }

    for (const std::string& folder : {kCommonFolder, kModeFolder}) {
        for (const auto& [type, list] : listsByType)
            output.Put(folder + GetPackListFileName(type), MakeXml("MPKFiles", list), origin);
        for (const auto& [type, records] : recordsByType)
            output.Put(folder + GetHashFileName(type), MakeHashFile(records), origin);
    }
    std::string commonPacks;
    for (const int32_t key : packKeys)
        commonPacks += "    <Pack ID=\"" + std::to_string(key) + "\"/>\n";
    output.Put(kCommonFolder + "CommonMMPKFileData.xml", MakeXml("MPKID", commonPacks), origin);
    // Every pack key keeps the usual digit count.
    output.Put(kModeFolder + "MPKDivInfo.xml", MakeXml("MPKDiv", ""), origin);
}

}  // namespace

void BuildArt(BuildContext& context)
{
    Gallery gallery = Gallery::Collect(context.sources, context.cache);
    for (const MapSource& source : context.maps) {
        if (source.overviewImage != 0)
            PaintMapOverview(gallery, source);
    }
    std::vector<TextureFile> files = GroupIntoFiles(gallery);
    ParallelFor(files.size(), [&](size_t i) { WriteTextureFile(files[i], context); });
    WriteIndexes(files, context.output, {context.sources / "art"});
    for (const auto& [path, picture] : gallery.Files())
        WritePictureFile(path, picture, context);
    context.imageNames = gallery.Names();
}

}  // namespace Resources
