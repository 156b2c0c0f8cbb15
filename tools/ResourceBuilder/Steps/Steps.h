// The steps of a build, one for each folder of sources. res/README.md gives their formats.
#pragma once

#include "tools/ResourceBuilder/Core/BuildContext.h"

namespace Resources {

void BuildTree(BuildContext& context);
void BuildTexts(BuildContext& context);
void BuildMaps(BuildContext& context);
void BuildArt(BuildContext& context);
void BuildScripts(BuildContext& context);
void BuildSounds(BuildContext& context);

/// The bytes of an XML source: checked, and in the encoding that it declares.
std::string BuildXmlFile(const fs::path& path);

}  // namespace Resources
