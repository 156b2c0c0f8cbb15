-- The latest chat lines, at the bottom of the screen.

local CLIP_CHILDREN = 0x40
local SKY_BLUE = 4 -- in the colour table

local wnd = Widgets.Root { w = 440, h = 110, x = "center", bottom = 16 }
wnd:Frame { skin = Skin.Shade }
wnd:Image { image = ChatArt.Open, right = 6, bottom = 6 }
local content = wnd:RichText { "ChatContentRE", x = 8, right = 8, y = 6, bottom = 4, gap = 4, links = true }
GUI:WndAddFlags(content.handle, CLIP_CHILDREN)
GUI:WndSetUserData(content.handle, 1, 0) -- compact
GUI:WndSetUserData(content.handle, SKY_BLUE, 1)
CL:SetPrivateChatSenderPrefix(wnd.handle, "To ")

function SetChatWindowExChannelParam()
    GUI:RichEditSetCurFont(content.handle, "small")
    GUI:RichEditSetTextLeftBorder(content.handle, 0)
    Chat.ApplyColors("Lua_InitChannelExTextColor")
end
