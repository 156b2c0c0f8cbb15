// The number pages of the character panel.
#pragma once

#include "Classes/Windows/Item/RoleOther.h"
#include "Classes/Windows/Item/RolePropertyGUI.h"
#include "Classes/Windows/Item/RoleStatusGUI.h"
