-- What the windows of the head-up display share, and how a feature gets its button there:
--
--     Hud.AddMenuButton { "Pakage", text = "Bag", icon = HudIcon.bag, order = 10, onTap = function() CL:OnOpenPakage() end }

Hud = {
    --- The room that the mini-map takes from the top right corner.
    MapWidth = 220,
    MapHeight = 210,
    --- In their order, row by row, in the menu beside the mini-map.
    MenuButtons = {},
}

--- Call it from a library script: any number of features may. The button is a child of the menu's panel
--- "MenuWnd/MenuPanel"; a later one of the same name replaces it.
function Hud.AddMenuButton(spec)
    local buttons = { spec }
    for _, other in ipairs(Hud.MenuButtons) do
        if other[1] ~= spec[1] then
            buttons[#buttons + 1] = other
        end
    end
    table.sort(buttons, function(a, b)
        return a.order < b.order
    end)
    Hud.MenuButtons = buttons
end

--- Lets touches through the window itself; its controls still take theirs.
function Hud.PassTouches(window)
    GUI:WndSetSizeM(window.handle, 0, 0)
end

-- Whom the player's blows may hit. The client calls these three functions by name.

local ATTACK_MODES = { [0] = { "Peace", 0xFF7FD86A }, { "Free PK", 0xFFFF6A5A } }
local ATTACK_MODE_COUNT = #ATTACK_MODES + 1

function GetAttacModeBtnText(mode)
    return (ATTACK_MODES[mode] or ATTACK_MODES[0])[1]
end

function GetNextAttacModeBtnText(mode)
    return (mode + 1) % ATTACK_MODE_COUNT
end

function OnSetAttacMode(mode)
    local button = GUI:WndFindWindow(0, "GameMainInterface,GameMainBar,AttackMode")
    GUI:WndSetTextColorM(button, (ATTACK_MODES[mode] or ATTACK_MODES[0])[2])
end
