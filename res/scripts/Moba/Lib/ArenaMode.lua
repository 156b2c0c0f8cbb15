-- The arena mode, with the MOBA lobby in place of the world, is chosen while loading from LuaGlobal.MOBAMode. A tree
-- turns it on for good by setting ARENA to true here; a data folder turns it on with a file "ArenaMode" of its own,
-- which the title screen's "Arena" writes and its "World" removes before the game starts again.

local ARENA = false
local FLAG_FILE = "ArenaMode"

local function FlaggedInDataFolder()
    if not UI:Lua_GetCurWorkPath() then
        return false
    end
    local file = io.open(LuaRet .. FLAG_FILE, "r")
    if file then
        file:close()
    end
    return file ~= nil
end

LuaGlobal.MOBAMode = ARENA or FlaggedInDataFolder()
