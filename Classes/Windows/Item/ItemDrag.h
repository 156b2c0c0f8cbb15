// Where a package item goes when the player drags it out of the bag and lets it go over another window.
#pragma once

#include "Foundation/Drawing/RDTypes.h"

class RDItemCtrlCL;
class RDWndBaseCL;

namespace ItemDrag {

/// Over an item window other than `bag`, the window takes the cell's item as its Store button would, or the player is
/// told why it cannot (by the window when it says so itself); true then. Elsewhere nothing happens, and false.
bool DropPackageItem(const RDItemCtrlCL& cell, const RDWndBaseCL& bag, RDPoint screen);

}  // namespace ItemDrag
