// What the guides ask of the scripts and of the world.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class RDWndBaseCL;

class GuideHelp {
public:
    /// The Lua function "GetGuideInfo" answers "name" for a guide on the desktop, or "name|path of its parent".
    static bool GetGuideInfo(int id, std::string& name, RDWndBaseCL*& parent);
    /// A window inside the open guide.
    static RDWndBaseCL* GuideGetWindow(std::string_view path);
    /// Where a cell lies on the screen; false without the local player, who stands at its centre.
    static bool GridToPix(int gridX, int gridY, int& x, int& y);
    /// Ends the guide that points at the body which the Lua global "MonsterDeadGUID" names.
    static void OnMonsterDeadBodyRemove(uint64_t guid);
};
