-- The first start script: runs every library script once. "GameLogic.lua" follows.

--- Runs a library script unless it has run already. A library calls this for those that it needs while it loads.
function Import(name)
    if not CL:LoadLuaFile(name) then
        error("cannot import " .. name, 2)
    end
end

Import("ImageNames")
Import("GameEvent")
Import("LibraryList")

-- A library that fails is reported, and the others still run.
for _, name in ipairs(LibraryList) do
    if name ~= "GameLogic.lua" then
        UI:Lua_LoadLuaFile(name)
    end
end
