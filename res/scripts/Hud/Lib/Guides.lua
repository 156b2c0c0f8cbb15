-- A new player's first steps: three pointers, one after the other, each closed by doing what it says or by its close
-- button. Only that button takes touches, so they never stand in the way; and they lie under every window, so that a
-- dialog that the player reads covers them. They run once a role.

Import("GameEvent")
Import("Hud")
Import("Widgets")

LuaGlobal.NewPlayerGuides = true

local SEEN_FLAG = 106
local WIDTH, HEIGHT = 560, 56
-- From the screen's bottom to the callout's top: under the offer of revival, and clear of the sign above the chat that
-- shows while the player walks or fights by itself.
local ABOVE_BOTTOM = 226

--- By guide number: its text (broken between words, since the field breaks a line wherever it is full), and the game
--- event that ends it.
local STEPS = {
    [101] = { text = "Tap Elder Rowan in the square, and take the quest\nthat he has for you.", done = "QuestAdded" },
    [102] = { text = "Your bag holds what you carry.\nTap Menu beside the map, then Bag.", done = "PackageOpened" },
    [103] = { text = "In the Menu, Options holds your settings,\nand the Guide tab explains the rest.", done = "GameSettingDlgOpened" },
}

function GetGuideInfo(id)
    return STEPS[id] and ("NewPlayerGuide" .. id) or ""
end

GameEvent.On("GuideShown", "Guides", function(id)
    local step = STEPS[id]
    if not step or not UI:Lua_GuideGet() then
        return
    end
    local guide = Widgets.Wrap(Temporary)
    UI:Lua_GuideSetZOrder(1)
    local x = math.floor((Widgets.Screen().w - WIDTH) / 2)
    local y = Widgets.Screen().h - ABOVE_BOTTOM
    guide:Frame { "Callout", x = x, y = y, w = WIDTH, h = HEIGHT }
    guide:Label { "Words", text = step.text, lines = true, font = "small", color = Widgets.Color.heading, x = x + 16, y = y + 8, w = WIDTH - 80, h = 40 }
    guide:Button { "Dismiss", image = Skin.Close, x = x + WIDTH - 50, y = y + 6 }:On(Widgets.Event.tap, function()
        UI:Lua_GuideCloseById(id)
    end)
end)

for id, step in pairs(STEPS) do
    GameEvent.On(step.done, "Guide" .. id, function()
        UI:Lua_GuideCloseById(id)
    end)
end

--- Runs once the player's own numbers have come.
function StartNewPlayerGuides()
    -- The arena's fighters have no village to be shown round.
    if not LuaGlobal.NewPlayerGuides or LuaGlobal.MOBAMode or not UI:Lua_GetPlayerSelfProperty32(0) or LuaRet ~= 1 then
        return
    end
    if UI:Lua_GetGameEventFlag(SEEN_FLAG) and LuaRet == 1 then
        return
    end
    UI:Lua_SetGameEventFlag(SEEN_FLAG, 1)
    for _, id in ipairs { 101, 102, 103 } do
        UI:Lua_GuideAdd(id)
    end
end

GameEvent.On("MainInterfaceReady", "Guides", function()
    UI:Lua_AddDelayTask("StartNewPlayerGuides()", 1000, 1)
end)
