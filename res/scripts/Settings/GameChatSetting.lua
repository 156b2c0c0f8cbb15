local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

local function Line(check, edit, text, y)
    page:Check { check, text = text, x = left + 8, y = y + 4 }
    page:Edit { edit, x = left + 200, right = left + 8, y = y }
end

page:Heading { text = "Automatic lines", x = left, right = left, y = top }
page:Check { "CheckAutoChat", text = "Say them in turn", x = left + 8, y = top + 50 }
page:Label { text = "Seconds between lines", right = left + 124, y = top + 53 }
page:Edit { "EditChatWait", right = left + 8, y = top + 46, w = 110 }
for number = 1, 3 do
    Line("CheckChatWord" .. number, "EditChatWord" .. number, "Line " .. number, top + 46 + number * 56)
end

page:Heading { text = "Private messages", x = left, right = left, y = top + 286 }
Line("CheckReply", "EditReplyWord", "Reply with", top + 332)
page:Check { "CheckPlaySnd", text = "Play a sound", x = left + 8, y = top + 396 }
page:Check { "CheckNoStrangerChat", text = "Hide those of strangers", x = left + 8, y = top + 448 }
