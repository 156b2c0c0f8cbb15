// Many pictures side by side in one PNG file, for looking at them.
#pragma once

#include "tools/ResourceBuilder/Core/Cache.h"

namespace Resources {

/// `selection` is the path of a sheet, or the first digits of the ids to show.
void WriteContactSheet(const fs::path& sources, const std::string& selection, const fs::path& png, const Cache& cache);

}  // namespace Resources
