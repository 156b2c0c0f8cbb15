// What every step of a build works with.
#pragma once

#include "tools/ResourceBuilder/Core/Cache.h"
#include "tools/ResourceBuilder/Core/OutputTree.h"

namespace Resources {

struct BuildContext {
    fs::path sources;
    OutputTree& output;
    const Cache& cache;
    std::map<std::string, int64_t> imageNames;  ///< From the art step, for those after it.
};

}  // namespace Resources
