// An item as a JSON text with short keys, in which scripts hand one to an item cell.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>

namespace Proto {
struct ITEM_INFO;
}

class GameItemJson : public T_Singleton<GameItemJson> {
public:
    /// A text that is no JSON object leaves `item` alone; after any other failure it holds what had been read.
    static bool Json2Item(Proto::ITEM_INFO& item, const std::string& text);
    /// Leaves `text` alone without an item or its template. Always 0.
    static int Item2Json(const Proto::ITEM_INFO* item, std::string& text);
};
