-- A chat with one player: the partner's card, the conversation and an input line. Its class fills the card and the
-- lines, sends, and opens the history pane beside it.

-- The title's plate stands at the left, clear of the minimise button beside the close button.
local wnd = Widgets.Window {
    title = "Chat", titleX = 20, titleW = 190, w = 330, h = 480, close = "CloseBtn", nativeClose = true, escape = false,
}
wnd:Button { "MinBtn", image = Skin.Minus, right = 64, y = 12 }

-- The partner's card
local CARD_Y = Widgets.Top
wnd:Image { image = Skin.Slot, x = 20, y = CARD_Y, w = 60, h = 60 }
wnd:Image { "AvatarImg", x = 24, y = CARD_Y + 4, w = 52, h = 52 }
wnd:Label { "NameEdit", color = Widgets.Color.heading, x = 92, y = CARD_Y, right = 20, h = 28 }
wnd:Label { "ProfessionEdit", x = 92, y = CARD_Y + 32, w = 110, h = 26 }
wnd:Label { "GradeEdit", color = Widgets.Color.muted, x = 206, y = CARD_Y + 32, right = 20, h = 26 }

-- The conversation
local LINES_Y = CARD_Y + 74
local LINES_H = 216 -- leaves the input line its own row above the buttons
wnd:Frame { x = 20, y = LINES_Y, right = 20, h = LINES_H }
wnd:RichText { "ContentRE", x = 30, y = LINES_Y + 8, w = 246, h = LINES_H - 16 }
GUI:ScrollBarVCreate(wnd.handle, "ContentScroll", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack,
    280, LINES_Y + 8, LINES_H - 16)

wnd:Edit { "FriendChatWndInputEdit", x = 20, y = LINES_Y + LINES_H + 10, right = 20, max = 255 }

wnd:Button { "ChatRecordBtn", text = "History", style = "secondary", size = "small", x = 20, bottom = 20 }
wnd:Button { "ChatCloseBtn", text = "Close", style = "secondary", size = "small", x = "center", bottom = 20 }
wnd:Button { "ChatSendBtn", text = "Send", size = "small", right = 20, bottom = 20 }
