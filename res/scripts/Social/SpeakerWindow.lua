-- The loudspeaker line, under the target panel. With user value 2 set to 1, the client would draw the text itself.

local wnd = Widgets.Root { w = 600, h = 60, x = "center", y = 128 }
wnd:Image { image = Skin.Notice, x = -70, w = 740, h = 60 }
local content = wnd:RichText { "SpeakerContent", x = 10, right = 10, y = 4, h = 52, gap = 2 }
GUI:WndSetTextColorM(content.handle, Widgets.Color.heading)
GUI:RichEditSetTotalLine(content.handle, 2)
