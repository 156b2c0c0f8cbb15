-- The title screen.

local LOGO_LAST_FRAME, LOGO_FRAME_MS = 7, 60

local screen = LoginScreens.Open(Login.Title)
local middle = screen.h / 2

local logo = screen:Image { "LogoAinim", image = Login.Logo, x = "center", y = middle - 310 }
GUI:WndSetUserData(logo.handle, LOGO_LAST_FRAME, 0)
GUI:WndSetUserData(logo.handle, LOGO_FRAME_MS, 1)

-- The server button hides while its gates are tried, and the class shows this in its place.
screen:Label { "Connecting", text = "Connecting...", x = "center", y = middle + 96, w = 300, h = 52, align = "center", visible = false }
local server = CL:GetTestServerNameList(0) > 0 and LuaRet[1] or "none"
screen:Button { "ServerButton", image = Login.ServerPlate, text = "Server: " .. server, x = "center", y = middle + 96, param = 0 }
local play = screen:Button { "AccountLogin", text = "Play", size = "large", x = "center", y = middle + 172 }
-- The arena mode (the MOBA lobby), or back from it to the world: the game starts again in the other one.
screen:Button {
    "ArenaEntry", text = LuaGlobal.MOBAMode and "World" or "Arena", style = "secondary", size = "small", x = 28, bottom = 24,
}
screen:Button {
    "QuitGame", text = "Quit", style = "secondary", size = "small", right = 28, bottom = 24,
    onTap = function() UI:Lua_QuiteGame() end,
}

screen:OnKeys { Enter = function() play:Tap() end }
GUI:WndAddTimer(screen.handle, 1, 100, "LoginScreens.KeepServerList")
