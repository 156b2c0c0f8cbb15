-- The chat's options, and what its classic and its extended window share.

LuaGlobal.CHANNEL_SYS_NAME = "[System]"
LuaGlobal.CHANNEL_Near_NAME = "Near"
LuaGlobal.CHANNEL_Team_NAME = "Team"
LuaGlobal.CHANNEL_Guild_NAME = "Family"
LuaGlobal.CHANNEL_Map_NAME = "Map"
LuaGlobal.CHANNEL_Speaker_NAME = "Shout"
LuaGlobal.CHANNEL_Private_NAME = "Private"
LuaGlobal.ChatContentShowChannelName = true
LuaGlobal.ChatContentFillBack = false
LuaGlobal.CommonChatBreakTime = 1000
LuaGlobal.WorldChatBreakTime = 5000

Import("Voice")

CL:SetEnableUseChatFace(true)
CL:SetChatWindowIsWhite(false)

Chat = { Near = 1, Team = 2, Family = 3, Map = 4, Shout = 5, Private = 7, System = 20 }

local COLORS = {
    [0] = { 240, 228, 200 },
    [Chat.Near] = { 240, 228, 200 },
    [Chat.Team] = { 150, 225, 130 },
    [Chat.Family] = { 255, 210, 74 },
    [Chat.Map] = { 255, 150, 125 },
    [Chat.Shout] = { 255, 236, 150 },
}

--- `setter` is the member of UI that fills one window's table.
function Chat.ApplyColors(setter)
    for channel, color in pairs(COLORS) do
        UI[setter](UI, channel, color[1], color[2], color[3], 255)
    end
end

local PANEL = { w = 680, h = 420, x = "center", bottom = 14 }
local CONTENT = { x = 34, y = 32, w = 476, h = 304 }
Chat.ColumnX = PANEL.w - 122

--- The panel with its lines and its input row, hidden until the summary is tapped. Answers it and the lines' control.
function Chat.BuildPanel()
    local wnd = Widgets.Root(PANEL)
    wnd:Frame { "GUI_2", skin = Skin.Panel }
    wnd:Frame { x = 24, y = 24, w = 522, h = 320 }
    local content = wnd:RichText { "ChatContentRE", x = CONTENT.x, y = CONTENT.y, w = CONTENT.w, h = CONTENT.h, links = true }
    GUI:ScrollBarVCreate(wnd.handle, "ChatScroll", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack,
        518, CONTENT.y, CONTENT.h)
    wnd:Button { "Close", image = Skin.Close, right = 12, y = 12, onTap = function() wnd:Show(false) end }
    wnd:Button { "ChatChannelBtn", image = ChatArt.Near, x = 24, bottom = 26 }
    Voice.Bind(wnd:Button { "VoiceBtn", image = ChatArt.Voice, x = 126, bottom = 24 })
    wnd:Edit { "ChatInputEdit", x = 176, w = 370, bottom = 25 }
    wnd:Button { "BlockBtn", image = ChatArt.Block, x = Chat.ColumnX, bottom = 24 }
    wnd:Button { "ChatLock", image = ChatArt.Unlocked, x = Chat.ColumnX + 52, bottom = 24 }
    wnd:Show(false)
    Chat.panel = wnd

    -- The client calls this once it has laid the window out in its own way.
    function SetChatWindowChannelParam()
        wnd:Place(Widgets.Screen(), PANEL)
        content:Resize(CONTENT.w, CONTENT.h)
        GUI:RichEditSetCurFont(content.handle, "system")
        Chat.ApplyColors("Lua_InitChannelTextColor")
    end
    return wnd, content
end

function ChatWindowEXHide_OnShowWndBtnUp()
    if Chat.panel and Chat.panel:IsOpen() then
        Chat.panel:Show(true)
    end
end
