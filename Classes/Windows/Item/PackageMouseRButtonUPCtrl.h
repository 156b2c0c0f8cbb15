// Sends a package item to the item window in front. The package need not be open for it.
#pragma once

#include <cstdint>

class ItemGUIData;

class PackageMouseRButtonUPCtrl {
public:
    /// Nothing for an item that is locked or not in the package.
    static void MobilePackItem_OnRButtonUp(uint64_t guid);
    /// Nothing when that window takes no items, as the package itself does not.
    static void SendToFrontWindow(ItemGUIData& item);
};
