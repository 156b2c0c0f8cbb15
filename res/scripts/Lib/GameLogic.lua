-- The second start script: where the game's events arrive, and the options that belong to no one feature.
-- A feature sets its own `LuaGlobal` options in its library script.

function OnGameLuaEvent(id)
    GameEvent.Dispatch(id, LuaParam)
end

-- The window under which a running window script builds; 0 while none runs.
LuaGlobal.AttachPartent = 0
