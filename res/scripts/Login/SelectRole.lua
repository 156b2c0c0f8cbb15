-- The account's three slots. The class fills in names and levels; portraits and the selection mark are the script's.

local SLOTS = 3
local VISIBLE_EVENT = 1013
local NAME, JOB, GENDER, LAST_PLAYED = 1, 3, 4, 5

local screen = LoginScreens.OpenHall("Choose a character")
local cards = {}
local awaitingList = false
local cursor = 0 -- the slot that the keys act on
local names = {} -- by slot, as the last list gave them
local refreshing = false -- the list is asked again after a deletion or a recovery

local function Select(selected)
    cursor = selected or 0
    for slot, card in pairs(cards) do
        card.mark:Show(slot == selected)
    end
    CL:SetRoleSelectIndex(selected or -1)
end

local function AskForList()
    if not awaitingList then
        awaitingList = true
        CL:GetSelectRoleList("SelectRole", "LoginScreens.OnRoleList")
    end
end

local function AddCard(slot)
    local x, y = LoginScreens.CardPlace(screen, slot)
    local function Label(name, spec)
        spec[1], spec.visible = name .. slot, false
        return screen:Label(spec)
    end

    local create = screen:Button { "RoleCreateButton" .. slot, image = Login.EmptySlot, x = x, y = y }
    local portrait = screen:Button {
        "RoleButton" .. slot, image = Login.Portraits, x = x, y = y, visible = false,
        onTap = function() Select(slot) end,
    }
    local plate = screen:Frame { "NameBack" .. slot, skin = Skin.Card, x = x, y = y + 350, w = 260, h = 84, visible = false }
    local job = plate:Label { x = 40, y = 46, w = 100, color = Widgets.Color.muted }
    plate:Label { text = "Level", x = 144, y = 46, w = 50, color = Widgets.Color.muted }
    local name = Label("PlayerName", { x = x, y = y + 360, w = 260, h = 34, align = "center", font = "large", color = Widgets.Color.heading })
    Label("PlayerLevel", { x = x + 198, y = y + 396, w = 56 })
    local mark = screen:Frame {
        "SelectMark" .. slot, skin = Skin.Selection, x = x - 10, y = y - 10, w = 280, h = 454, visible = false,
    }
    screen:Button {
        "DeleteRole" .. slot, image = Login.Delete, x = x + 206, y = y + 10, visible = false,
        onTap = function()
            Select(slot)
            CL:DelRoleIndex(slot)
        end,
    }

    -- A deletion or a recovery changes the slots without telling the script who stands where now.
    name:On(VISIBLE_EVENT, function()
        refreshing = refreshing or not awaitingList
        AskForList()
    end)
    cards[slot] = { create = create, portrait = portrait, job = job, mark = mark }
end

--- The list has holes where roles are deleted.
local function InOrder(list)
    local roles = {}
    for position = 1, table.maxn(list) do
        roles[#roles + 1] = list[position]
    end
    return roles
end

function LoginScreens.OnRoleList()
    local roles = InOrder(LuaParam[1])
    awaitingList = false
    if not screen:IsOpen() then
        return
    end
    local keptName, kept = refreshing and names[cursor], refreshing and cursor
    refreshing = false
    local newest, lastPlayed
    names = {}
    for slot = 0, math.min(#roles, SLOTS) - 1 do
        local role = roles[slot + 1]
        cards[slot].portrait:SetImage(LoginScreens.Portrait(role[JOB], role[GENDER]))
        cards[slot].job:SetText((LoginScreens.Jobs[role[JOB]] or {}).name or "")
        newest = role[NAME] == LoginScreens.newestRole and slot or newest
        lastPlayed = role[LAST_PLAYED] == 1 and slot or lastPlayed
        names[slot] = role[NAME]
        kept = role[NAME] == keptName and slot or kept
    end
    LoginScreens.newestRole = nil
    if keptName then
        -- The choice stays: the same role, or after a deletion the one now in its slot, else the first.
        Select(names[kept] and kept or roles[1] and 0)
    else
        Select(newest or lastPlayed or roles[1] and 0)
    end
end

for slot = 0, SLOTS - 1 do
    AddCard(slot)
end
local enter = screen:Button { "EnterGame", text = "Enter world", size = "large", x = "center", y = screen.h / 2 + 236 }
screen:Button { "ResetRole", text = "Recover", style = "secondary", right = 32, y = 18 }

--- The keys rest while the list is on its way, and while the deleted roles are shown.
local function WhenReady(action)
    return function()
        if not awaitingList and not screen:Find("RecoverRoleList") then
            action()
        end
    end
end

screen:OnKeys {
    Left = WhenReady(function() Select((cursor - 1) % SLOTS) end),
    Right = WhenReady(function() Select((cursor + 1) % SLOTS) end),
    Enter = WhenReady(function()
        local card = cards[cursor]
        local button = GUI:WndGetVisible(card.portrait.handle) and enter or card.create
        button:Tap()
    end),
}
AskForList()
