-- The extended chat, used where there is no classic script: speech bubbles, and one page for each channel.

local wnd, content = Chat.BuildPanel()
GUI:RichEditSetOffSet(content.handle, 10)

-- Bubble mode; portrait x, bubble x, portrait width and height; three pictures; the bubble's two inner margins.
local MEASURES = { [0] = 1, 4, 16, 72, 76, ChatArt.Portrait, ChatArt.PortraitFrame, ChatArt.LevelBadge, 8, 9 }
for index, value in pairs(MEASURES) do
    GUI:WndSetUserData(content.handle, value, index)
end

local IMAGES = { [Chat.Map] = ChatArt.Map, [Chat.Family] = ChatArt.Family, [Chat.Private] = ChatArt.Private }

--- Without a channel, all of them.
local function ShowPage(channel)
    CL:SetShowAllChannelText(channel == nil)
    CL:SetShowChannelText(channel or Chat.Near, true)
    wnd:Find("ChatChannelBtn"):SetImage(IMAGES[channel] or ChatArt.Near)
end

local PAGES = { { "All" }, { "Near", Chat.Near }, { "Map", Chat.Map }, { "Family", Chat.Family }, { "System", Chat.System } }
for index, page in ipairs(PAGES) do
    wnd:Button {
        page[1] .. "Page", text = page[1], style = "secondary", size = "small", x = Chat.ColumnX, y = 28 + 46 * index,
        onTap = function() ShowPage(page[2]) end,
    }
end

-- The last page is the conversation with whoever wrote, or whose portrait was tapped, last.
local partner
local partnerButton = wnd:Button {
    "PartnerPage", size = "small", font = "small", x = Chat.ColumnX, y = 28 + 46 * (#PAGES + 1), visible = false,
    onTap = function(button)
        ShowPage(Chat.Private)
        CL:ChatWindowShowPrivatePage(button.handle, partner)
    end,
}

local function OfferPartner()
    partner = LuaParam[1]
    partnerButton:SetText(partner)
    partnerButton:Show(true)
end

ChatWindowEX = { AddNamaBtn = OfferPartner }
ShowPlayerInfo = OfferPartner
