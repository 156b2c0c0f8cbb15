-- The role choice of the MOBA mode. The account's first role enters the lobby by itself; an account without one names
-- its fighter here.

local screen = Widgets.Root { "MOBASelectRole" }
screen:Image { image = Skin.Veil, w = screen.w, h = screen.h }
local panel = screen:Group { "CreatePanel", x = "center", y = "center", w = 520, h = 300, visible = false }
panel:Frame { skin = Skin.Panel }
panel:Heading { text = "Name your fighter", x = "center", y = 24 }
local name = panel:Edit { "RoleName", text = "", x = 60, y = 100, w = 400 }
panel:Button {
    "CreateChara", text = "Enter the arena", size = "wide", x = "center", bottom = 40,
    onTap = function() CL:CreateMOBAChara(name:GetText(), "MOBASelectRole", "MOBASelectRole.OnCreated") end,
}
local waiting = screen:Label { "Waiting", text = "Entering the lobby...", x = "center", y = "center", w = 400, align = "center" }

MOBASelectRole = {}

--- The answer to the role list: with a role the client has gone on already; without one, entry 1 is 0.
function MOBASelectRole.OnRoleList()
    if screen:IsOpen() and LuaParam[1] and LuaParam[1][1] == 0 then
        waiting:Show(false)
        panel:Show(true)
    end
end

function MOBASelectRole.OnCreated() end

CL:GetSelectRoleList("MOBASelectRole", "MOBASelectRole.OnRoleList")
