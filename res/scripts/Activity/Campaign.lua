-- The activities: the server's campaigns on the left, which the script lists from the store's event, and the chosen
-- one's character, description and rewards on the right. Its class keeps the pages and the pop-up switch.

local Color = Widgets.Color

local wnd = Widgets.Window { title = "Activities", w = 1040, h = 620, close = "CloseBtn", nativeClose = true }
wnd:Label { "CampaignListTitleEdit", x = 28, y = 20, w = 200, h = 32 }
wnd:Tabs { tabs = { { "BtnPageFirst", "Today" }, { "BtnPageSecond", "Reminders" } }, x = 28, y = Widgets.Top }

local LIST_W = 600
wnd:Frame { x = 24, y = Widgets.Top + 54, w = LIST_W, bottom = 84 }
local HEADINGS = { { "Activity", 16 }, { "Time", 214 }, { "Level", 330 }, { "Times", 414 } }
for _, heading in ipairs(HEADINGS) do
    wnd:Label { text = heading[1], font = "small", color = Color.muted, x = 24 + heading[2], y = Widgets.Top + 62, w = 110, h = 24 }
end

local RIGHT = LIST_W + 40
wnd:Frame { x = RIGHT, right = 24, y = Widgets.Top, bottom = 84 }
-- The details' heads stand only over a chosen activity's details, so that none stands alone before a row is chosen.
local heads = wnd:Group { "DetailHeads", x = RIGHT, y = Widgets.Top, right = 24, bottom = 84, visible = false }
heads:Label { text = "Host", color = Color.muted, x = 16, y = 12, w = 70, h = 30 }
heads:Heading { text = "About", x = 16, y = 52, w = 330 }
heads:Heading { text = "Rewards", x = 16, y = 252, w = 330 }
-- Until then the side says what it is for.
local hint = wnd:RichText { "DetailHint", text = "Choose an activity to see its details.", color = Color.muted,
    x = RIGHT + 16, y = Widgets.Top + 16, right = 40, h = 80 }
local host = wnd:Label { "CampaignNPCEdit", x = RIGHT + 86, y = Widgets.Top + 12, right = 40, h = 30 }
local about = wnd:RichText { "CampaignDescRE", x = RIGHT + 16, y = Widgets.Top + 92, right = 40, h = 150 }
local rewards = wnd:RichText { "CampaignAwardRE", x = RIGHT + 16, y = Widgets.Top + 292, right = 40, h = 120 }

local STATES = { [0] = "Soon", [1] = "Later", [2] = "Open", [3] = "Ended" }
local RUNNING = 2
local ATTR_LEVEL = 0

--- The server refuses a join outside the campaign's level range, so the row offers none there.
local function LevelState(entry)
    local level = UI:Lua_GetPlayerSelfProperty32(ATTR_LEVEL) and LuaRet or 0
    if level < entry[5] then
        return "Too low"
    elseif level > entry[6] then
        return "Too high"
    end
end

--- "2016-01-02 12:30:00" gives "12:30".
local function Clock(text)
    return (text:match("(%d+:%d+)") or text)
end

local function Times(entry)
    local most = entry[8] == 0 and "No limit" or tostring(entry[8])
    return entry[7] .. "/" .. most
end

local function ShowDetail(npc, description, award)
    host:SetText(npc or "")
    about:SetText(description or "")
    rewards:SetText(award or "")
end

CampaignWindow = CampaignWindow or {}
function CampaignWindow.OnDetail()
    ShowDetail(LuaParam[2], LuaParam[3], LuaParam[4])
end

-- The activity whose details the right side shows, kept over the lists that the server sends anew.
local shownId

local function ShowCampaign(entry)
    shownId = entry[1]
    hint:Show(false)
    heads:Show(true)
    ShowDetail()
    CL:GetCampaignDetail(entry[1], "Campaign", "CampaignWindow.OnDetail")
end

local list
list = wnd:List {
    "CampaignList", x = 30, y = Widgets.Top + 90, w = LIST_W - 12, bottom = 92, rowHeight = 56,
    row = function(row, entry, index)
        row:Label { "Name", text = entry[2], x = 10, y = 12, w = 196, h = 32 }
        row:Label { "Time", text = Clock(entry[3]) .. "-" .. Clock(entry[4]), font = "small", x = 206, y = 14, w = 116, h = 28 }
        row:Label { "Level", text = entry[5] .. "-" .. entry[6], font = "small", x = 322, y = 14, w = 80, h = 28 }
        row:Label { "Times", text = Times(entry), font = "small", x = 406, y = 14, w = 80, h = 28 }
        local joinedAll = entry[8] ~= 0 and entry[7] >= entry[8]
        local running = entry[9] == RUNNING and not joinedAll
        local refusal = running and LevelState(entry)
        if running and not refusal then
            row:Button {
                "Join", text = "Join", size = "small", style = "green", right = 8, y = 8,
                onTap = function()
                    -- The side shows what was joined, not the activity looked at before.
                    list:Select(index)
                    ShowCampaign(entry)
                    CL:CampaignJoin(entry[1])
                end,
            }
        elseif entry[9] == RUNNING and joinedAll then
            row:Label { "State", text = "Joined", color = Color.good, right = 8, y = 12, w = 90, h = 32,
                align = "center" }
        else
            row:Label { "State", text = refusal or STATES[entry[9]] or "", color = Color.muted, right = 8, y = 12, w = 90, h = 32, align = "center" }
        end
    end,
    onSelect = function(entry)
        ShowCampaign(entry)
    end,
}

GameEvent.On("CampaignList", "CampaignWindow", function(campaigns)
    if not list:IsOpen() then
        return
    end
    list:SetRows(campaigns)
    for index, entry in ipairs(campaigns) do
        if entry[1] == shownId then
            list:Select(index)
        end
    end
end)


wnd:Check { "AutoPopTipCB", text = "Don't open on entering", x = 28, bottom = 30 }
wnd:RichText { "AutoPopTipRE", text = "", x = 330, bottom = 30, w = 300, h = 30 }

-- The class's join buttons and icons, which it shows for the entries it counts itself: none so far.
for index = 0, 9 do
    wnd:Button { "Btn1Join" .. index, text = "Join", size = "small", right = 28, bottom = 24, visible = false }
end
for index = 0, 5 do
    wnd:Button { "Btn2Join" .. index, text = "Join", size = "small", right = 28, bottom = 24, visible = false }
    wnd:Image { "Icon" .. index, x = 28, bottom = 24, w = 40, h = 40, visible = false }
end
