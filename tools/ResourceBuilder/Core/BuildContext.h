// What every step of a build works with.
#pragma once

#include "tools/ResourceBuilder/Core/Cache.h"
#include "tools/ResourceBuilder/Core/OutputTree.h"
#include "tools/ResourceBuilder/Maps/MapSource.h"

namespace Resources {

struct BuildContext {
    fs::path sources;
    OutputTree& output;
    const Cache& cache;
    std::vector<MapSource> maps;                ///< From the map step, for the art step.
    std::map<std::string, int64_t> imageNames;  ///< From the art step, for those after it.
    fs::path luaEvents;                         ///< The client's header of its Lua event numbers; may be empty.
};

}  // namespace Resources
