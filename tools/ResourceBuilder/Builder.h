// Turns the readable sources of res/ into the resource tree that the client reads.
#pragma once

#include "tools/ResourceBuilder/Core/Cache.h"

namespace Resources {

/// Brings `target` up to date and gives the number of files written or removed. Throws BuildError for a bad source.
/// `luaEvents`, the client's header of its Lua event numbers, gives the scripts their GameEventId; none when empty.
int Build(const fs::path& sources, const fs::path& target, const Cache& cache, const fs::path& luaEvents = {});

}  // namespace Resources
