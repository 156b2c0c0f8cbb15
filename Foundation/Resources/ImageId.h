// The arithmetic of image ids. An id's decimal digits read TT GGG xxxxx: image type, group and a tail, which a
// per-pack digit count cuts into a file index and a sub index.
#pragma once

#include <cstdint>

inline constexpr int64_t kIdsPerImageType = 100'000'000;
inline constexpr int64_t kIdsPerPackKey = 100'000;
inline constexpr int kPackKeyCount = 100'000;

/// Index files exist for this many types...
inline constexpr int kImageTypeCount = 42;
/// ...but only the pictures of this many can be looked up.
inline constexpr int kIndexedTypeCount = 40;
inline constexpr int kGroupsPerType = 1000;
inline constexpr int kListsPerGroup = 800;

/// Terrain pictures, which are loose files instead of packs.
inline constexpr int kMapTileImageType = 0;

/// The last two digits of an id number the frames of an animation.
inline constexpr int kMaxAnimationFrames = 100;

struct ImageDivID {
    int32_t packKey = 0;  ///< Type and group together.
    int32_t type = 0;
    int32_t group = 0;
    int32_t fileIndex = 0;
    int32_t subIndex = 0;

    /// Which of its group's record lists holds the image.
    constexpr int ListNumber() const { return fileIndex * 8 + subIndex; }
    /// Whether the index has a list for such an image at all.
    constexpr bool IsIndexable() const
    {
        return type >= 0 && type < kIndexedTypeCount && group >= 0 && group < kGroupsPerType &&
               ListNumber() < kListsPerGroup;
    }
    /// The number of the pack file that holds an actor image: type, group, file index, sub index, 0.
    constexpr int32_t ActorPackFileNo() const
    {
        return static_cast<int32_t>(int64_t{packKey} * 10000 + fileIndex * 100 + subIndex * 10);
    }
};

constexpr int32_t GetImageType(int64_t id)
{
    return static_cast<int32_t>(id / kIdsPerImageType);
}

constexpr int32_t GetPackKey(int64_t id)
{
    return static_cast<int32_t>(id / kIdsPerPackKey);
}

constexpr int64_t GetFirstFrameID(int64_t id)
{
    return id / kMaxAnimationFrames * kMaxAnimationFrames;
}

constexpr bool IsImageActorID(int type)
{
    return (type >= 5 && type <= 9) || (type >= 11 && type <= 13) || (type >= 25 && type <= 28);
}

constexpr bool IsInterfaceImageType(int type)
{
    return type == 18 || type == 19;
}

/// Splits an id by the digit count that MFileDivInfo holds for its pack key.
ImageDivID GetImageDivID(int64_t id);
/// Splits an id by a given digit count; 0 is the usual one, which reads an actor image's tail as FF S xx.
ImageDivID GetImageDivID(int64_t id, int digitCount);
