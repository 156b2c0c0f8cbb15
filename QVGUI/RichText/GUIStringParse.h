#pragma once

#include "QVGUI/RichText/RichEditScripData.h"

#include <cstdint>

/// Reads, writes and tests the control codes of the markup. Texts are GBK.
class GUIStringParse {
public:
    /// Answers the code's length with both '#', or 0 when the text begins with none. An unclosed code takes the rest.
    static int ParseControlCode(std::string_view text, RichEditScripData& code);
    /// Adds the pairs of "a:1,b=2" to the parameters.
    static void ParseControlDataCode(std::string_view pairs, RichEditScripData& code);
    static std::string DeParseScriptData(const RichEditScripData& code);
    /// Only the beginning of the code's name is compared: "#LINKS#" is a "LINK".
    static bool IsLinkControl(std::string_view text, std::string_view name);
    /// The "<...>" of the transfer link that goes with a link marked "MOVE"; empty for any other link.
    static std::string GetExtraMoveDataByScript(const RichEditScripData& code, uint32_t questId);
};
