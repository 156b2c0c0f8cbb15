-- Lets any number of scripts hear the game's events, by the names of "GameEventDefine.lua", which the resource
-- builder writes from the client's list of events.
--
--     GameEvent.On("LevelUp", "Hud", function(level) ... end)

Import("GameEventDefine")

GameEvent = {}

-- By event number, the listeners in the order of their subscription. A list is replaced, never changed, so that a
-- listener may subscribe and unsubscribe while it is being walked.
local listeners = {}

local function IdOf(event)
    return GameEventId[event] or error("unknown game event " .. tostring(event), 3)
end

local function Without(list, owner)
    local rest = {}
    for _, listener in ipairs(list or {}) do
        if listener.owner ~= owner then
            rest[#rest + 1] = listener
        end
    end
    return rest
end

--- `handler` gets the event's arguments. It replaces an earlier one of `owner`, so a window script may run many times.
function GameEvent.On(event, owner, handler)
    assert(type(handler) == "function", "GameEvent.On takes an event, an owner and a function")
    local id = IdOf(event)
    local list = Without(listeners[id], owner)
    list[#list + 1] = { owner = owner, handler = handler }
    listeners[id] = list
end

function GameEvent.Off(event, owner)
    local id = IdOf(event)
    listeners[id] = Without(listeners[id], owner)
end

--- Tells every listener, even when some fail; their errors are raised together at the end.
function GameEvent.Dispatch(id, arguments)
    local failures
    for _, listener in ipairs(listeners[id] or {}) do
        LuaParam = arguments -- the listener before may have caused another event
        local succeeded, message = xpcall(function()
            listener.handler(unpack(arguments, 1, table.maxn(arguments)))
        end, debug.traceback)
        if not succeeded then
            failures = (failures and failures .. "\n" or "") .. tostring(message)
        end
    end
    if failures then
        error(failures, 0)
    end
end
