-- The lobby's chat: the lines of the lobby's channels or of one friend, and a line to send. The pane "ChatContent"
-- holds at most its user integer 1 lines; the class moves the older ones up and closes the oldest.

local LINE_HEIGHT = 32
-- How many lines the pane holds; 0 lets them pile up.
local LINES = LuaGlobal.MOBAChatLines or 10
local PRIVATE, WORLD = 7, 4

local wnd = Widgets.Window { title = "Lobby chat", w = 720, h = 620 }
local pane = wnd:Group { "ChatContent", x = 28, right = 28, y = Widgets.Top, h = 10 * LINE_HEIGHT }
GUI:WndSetUserData(pane.handle, LINES, 1)
local target = wnd:Edit { "ChatTarget", text = "", x = 28, bottom = 96, w = 200 }
wnd:Label { text = "To a friend, or leave empty for the lobby", x = 240, bottom = 100, w = 440, color = Widgets.Color.muted }
local line = wnd:Edit { "ChatInput", text = "", x = 28, bottom = 34, w = 520 }

local shown = 0

local function Send()
    local to = target:GetText()
    CL:MOBALobbySendChat(to, line:GetText(), to ~= "" and PRIVATE or WORLD)
    line:SetText("")
end
wnd:Button { "ChatSend", text = "Send", right = 28, bottom = 26, onTap = Send }

MOBALobbyChatWindow = {}

--- {text, sender, channel, 1, voice text, voice parameter, has faces, the other party of an own private line}.
function MOBALobbyChatWindow.AddChatContent(record)
    if not pane:IsOpen() then
        return
    end
    shown = LINES > 0 and math.min(shown + 1, LINES) or shown + 1
    local who = record[2] or ""
    if record[3] == PRIVATE then
        who = record[8] and ("to " .. record[8]) or ("from " .. who)
    end
    -- News, such as the family wars, has no sender.
    local text = who ~= "" and (who .. ": " .. (record[1] or "")) or (record[1] or "")
    pane:Label { text = text, x = 0, y = (shown - 1) * LINE_HEIGHT, right = 0, h = LINE_HEIGHT }
end
