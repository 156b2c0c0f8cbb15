-- The menu's way out of the world, and the question that comes first.

Import("Hud")

local TO_LOGIN = 1 -- else the game is to end

Hud.AddMenuButton {
    "Leave", text = "Leave", icon = HudIcon.back, order = 1000,
    onTap = function()
        CL:QuiteToLogin()
    end,
}

LuaGlobal.ModifyQuiteGameMethod = true

function OnQuiteGame(destination)
    LuaGlobal.AttachPartent = 0
    local wnd = Widgets.Window { "LeaveGame", title = "Leave", w = 480, h = 250, dim = true, z = 60 }
    local question = "Quit the game?"
    if destination == TO_LOGIN and LuaGlobal.MOBAMode then
        -- The arena has no choice of character: its fighters enter with the account's first role, so the way back
        -- leads to its lobby.
        question = "Leave the match for the arena lobby?"
    elseif destination == TO_LOGIN then
        question = "Leave the world and choose a character?"
    end
    wnd:Label { text = question, align = "center", x = 28, right = 28, y = 100 }
    wnd:Button {
        "Stay", text = "Stay", style = "secondary", x = 70, bottom = 28,
        onTap = function()
            wnd:Close()
        end,
    }
    wnd:Button {
        "Confirm", text = "Leave", right = 70, bottom = 28, default = true,
        onTap = function()
            wnd:Close()
            if destination == TO_LOGIN then
                UI:Lua_QuiteToSelectRole()
            else
                UI:Lua_QuiteGame()
            end
        end,
    }
end
