-- The quit panel: the activities still open, with a join button beside each of the first rows, the chosen one's
-- details, and the two ways on. Its class fills the list and names the leaving button.

local Color = Widgets.Color
local ROW_HEIGHT = 33 -- the list's line: the system font and its row offset

local wnd = Widgets.Window { title = "Before you go", w = 920, h = 560, close = "CloseBtn", nativeClose = true }

wnd:Frame { x = 24, y = Widgets.Top, w = 420, bottom = 96 }
wnd:Label { text = "Activity", font = "small", color = Color.muted, x = 40, y = Widgets.Top + 10, w = 140, h = 24 }
wnd:Label { text = "Times", font = "small", color = Color.muted, x = 195, y = Widgets.Top + 10, w = 100, h = 24 }
local LIST_Y = Widgets.Top + 40
local list = wnd:Adopt(GUI:ListBoxCreate(wnd.handle, "CampaignList", 0, 0, 260, 9 * ROW_HEIGHT), { x = 40, y = LIST_Y })
GUI:ListBoxSetFillAllLineBack(list.handle, false)
local bar = GUI:ScrollBarVCreate(wnd.handle, "VScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 9 * ROW_HEIGHT)
wnd:Adopt(bar, { x = 404, y = LIST_Y })
for index = 0, 8 do
    wnd:Button { "BtnJoin" .. index, image = ActivityArt.Join, x = 310, y = LIST_Y + index * ROW_HEIGHT + 1, visible = false }
end

local RIGHT = 460
wnd:Frame { x = RIGHT, right = 24, y = Widgets.Top, bottom = 96 }
wnd:Label { text = "Host", color = Color.muted, x = RIGHT + 16, y = Widgets.Top + 12, w = 70, h = 30 }
wnd:Label { "CampaignNPCEdit", x = RIGHT + 86, y = Widgets.Top + 12, right = 40, h = 30 }
wnd:Heading { text = "About", x = RIGHT + 16, y = Widgets.Top + 52, w = 300 }
wnd:RichText { "CampaignDescRE", x = RIGHT + 16, y = Widgets.Top + 92, right = 40, h = 120 }
wnd:Heading { text = "Rewards", x = RIGHT + 16, y = Widgets.Top + 222, w = 300 }
wnd:RichText { "CampaignAwardRE", x = RIGHT + 16, y = Widgets.Top + 262, right = 40, h = 80 }

wnd:Button { "ReturnGame", text = "Back to the game", style = "secondary", size = "large", x = 200, bottom = 20 }
wnd:Button { "ExitGame", text = "", size = "large", right = 200, bottom = 20 }
