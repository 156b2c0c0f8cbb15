// The system lines that tell where something worth the walk has appeared. They are UTF-8, and at most 255 bytes.
#pragma once

#include "Classes/World/TerrainPoint.h"

#include <optional>
#include <string>

/// Both are empty for what is not announced. With the local player's cell, an arrow shows the way.
std::string GetMonsterNotice(int templateId, TerrainPoint cell, std::optional<TerrainPoint> playerCell);
std::string GetItemNotice(int templateId, TerrainPoint cell, std::optional<TerrainPoint> playerCell);
