-- The dialog that offers a quest or takes it in. Its class shows one of the three main buttons.

local wnd = Widgets.Window { w = 560, h = 620, close = false }
local back = wnd:Group { "TouchBack", w = wnd.w, h = wnd.h }

back:Image { image = Skin.TitleBar, x = "center", y = 12 }
back:Label {
    "QuestName", x = "center", y = 12, w = 380, h = 48, align = "center", font = "large", color = Widgets.Color.heading,
}
back:Button { "Close", image = Skin.Close, right = 12, y = 12 }
back:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 92 }

local bar = GUI:ScrollBarVCreate(back.handle, "ScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 436)
back:Adopt(bar, { x = 500, y = 82, visible = false })

back:Button { "Cancel", text = "Close", style = "secondary", x = 110, bottom = 26 }
back:Button { "Confirm", text = "Accept", right = 110, bottom = 26 }
back:Button { "Finish", text = "Hand in", style = "green", right = 110, bottom = 26, visible = false }
back:Button { "FinishDisable", text = "Hand in", right = 110, bottom = 26, visible = false }

-- The class puts its pane in this place.
wnd:Group { "TaskOpDisplayArea", x = 44, y = 86, w = 454, h = 432, solid = true }
