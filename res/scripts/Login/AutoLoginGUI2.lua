-- The countdown to an automatic login, added to the title screen or the login window.

local panel = LoginScreens.AutoLoginPanel(Widgets.Wrap(LuaGlobal.AttachPartent), false)
panel:Button { "GotoLogin", text = "Switch", style = "secondary", x = "center", bottom = 26 }
