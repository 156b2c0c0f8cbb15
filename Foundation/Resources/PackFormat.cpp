/*
 * Builds the relative paths and file names of packs, map tiles, indexes and pack lists from their
 * numbers.
 */
#include "Foundation/Resources/PackFormat.h"

#include "Foundation/Resources/ImageId.h"

#include <cstdio>

std::string GetPackRelativePath(int32_t packFileNo)
{
    // For 51230050 the type is 5 and the key 5123, whose remainder by kGroupsPerType, 123, names
    // the group folder.
    char path[48];
    std::snprintf(path, sizeof path, "tex/%02d/%03d/%09d.mmpk", GetPackFileType(packFileNo),
                  GetPackFileKey(packFileNo) % kGroupsPerType, packFileNo);
    return path;
}

std::string GetMapTileRelativePath(int64_t id)
{
    char path[64];
    std::snprintf(path, sizeof path, "tex/%02d/%03d/%010llu.jpg", GetImageType(id), GetPackKey(id) % kGroupsPerType,
                  static_cast<unsigned long long>(id));
    return path;
}

std::string GetHashFileName(int type)
{
    return std::to_string(type) + ".hash";
}

std::string GetPackListFileName(int type)
{
    char name[32];
    std::snprintf(name, sizeof name, "MMPKFileData%02d.xml", type);
    return name;
}
