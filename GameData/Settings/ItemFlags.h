// The three flags of each listed item, as GameItemSettingData::m_CheckInfo keeps them.
#pragma once

#include "GameData/Settings/DefaultItemData.h"

#include <vector>

/// An item whose entry is missing or incomplete keeps its own flags.
void ReadItemFlags(const std::vector<std::string>& entries, std::vector<DefaultItemData>& items);
std::vector<std::string> WriteItemFlags(const std::vector<DefaultItemData>& items);
