-- Keeps the offer of revival on the screen exactly while the local player is dead.

Revival = {}

local PROP_DEAD = 4
local offer

local function Open()
    LuaGlobal.AttachPartent = 0
    local wnd = Widgets.Window { "Revival", title = "You have fallen", w = 480, h = 260, close = false, escape = false, z = 50 }
    wnd:Image { image = Glyph.skull, x = 48, y = 96 }
    wnd:RichText { text = "Return to safety, with your health and mana restored.", x = 112, right = 36, y = 92, h = 72 }
    wnd:Button {
        "Revive", text = "Revive", x = "center", bottom = 26, default = true,
        onTap = function()
            CL:DoPlayerRelive()
        end,
    }
    return wnd
end

function Revival.Withdraw()
    if offer then
        offer:Close()
        offer = nil
    end
end

function Revival.Check()
    if not (UI:Lua_GetPlayerSelfPropBase(PROP_DEAD) and LuaRet == 1) then
        Revival.Withdraw()
    elseif not (offer and offer:IsOpen()) then
        offer = Open()
    end
end
