-- The lobby's options: the graphics quality of the MOBA settings, and whether the game is muted.

local lobby = Widgets.Root {}
local page = lobby:Group { "OptionUI", x = "center", y = 140, w = 560, h = 360, visible = false }
MOBALobby.pages.OptionUI = page

page:Frame { skin = Skin.Panel }
page:Heading { text = "Options", x = 24, y = 16 }
local quality = page:Label { "GraphicQuality", text = "", x = 24, y = 80, w = 500 }
local sound = page:Label { "SoundState", text = "", x = 24, y = 130, w = 500 }
page:Button { "OptionBack", text = "Back", x = "center", bottom = 28, onTap = function() MOBALobby.ShowPage("LobbyMainUI") end }

local QUALITIES = { [0] = "Low", "Medium", "High" }

local function Refresh()
    if CL:GetMOBASetting(1) then
        quality:SetText("Graphics: " .. (QUALITIES[LuaRet[1]] or tostring(LuaRet[1])))
    end
    if CL:GetMOBASetting(4) and type(LuaRet) == "table" then
        sound:SetText(LuaRet[1] and "Sound: off" or ("Sound: music " .. LuaRet[5] .. ", effects " .. LuaRet[6]))
    end
end

Refresh()
