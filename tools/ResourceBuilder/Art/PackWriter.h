// Turns the pictures of one pack into its file and their index records.
#pragma once

#include "Foundation/Resources/PackFormat.h"
#include "tools/ResourceBuilder/Art/Picture.h"

#include <span>

namespace Resources {

class Cache;

struct Pack {
    std::vector<TextureHashInfo> records;
    std::string file;
};

/// The pack file that holds a picture.
int32_t ChoosePackFileNo(int64_t id);

Pack MakePack(int32_t packFileNo, std::span<const Picture* const> pictures, const Cache& cache);

}  // namespace Resources
