// Reads the JSON in which the scripts describe a tip.
#pragma once

#include "QVGUI/Core/TipInfo.h"

#include <vector>

class GUITipParser {
public:
    /// Appends the parts, and keeps quiet about a text that it cannot read.
    static void ReadParts(const std::string& json, std::vector<TipInfo>& parts);
    /// The same for a text that may hold bare line feeds; what is wrong with it is logged.
    static void parseTipLayout(std::string text, std::vector<TipInfo>& parts);
};
