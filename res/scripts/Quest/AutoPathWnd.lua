-- The sign above the chat while the player walks or fights by itself. Its user data are the two pictures.

local wnd = Widgets.Root { x = "center", bottom = 126, w = 230, h = 48 }
GUI:WndSetUserData(wnd.handle, TalkArt.Walking, 0)
GUI:WndSetUserData(wnd.handle, TalkArt.Fighting, 1)
wnd:Image { "EffectImage", image = TalkArt.Walking, x = 0, y = 6 }
wnd:Button { "FlyShoes", image = TalkArt.FlyShoes, right = 0 }
