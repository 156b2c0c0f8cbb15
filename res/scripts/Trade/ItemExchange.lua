-- A trade with another player: on the left the partner's offer above the own one, each with its gold; on the right a
-- copy of the bag, whose tapped items are offered. A tap beside the window, or the escape key, asks whether to cancel
-- the trade; the close button cancels it. "Offer gold" opens the small panel in which the amount is typed, which the
-- escape key puts away first, offering nothing.

local Color = Widgets.Color
local CLIP_CHILDREN = 0x40
local CELLS_PER_PAGE, PAGE_W, PAGE_H = 40, 652, 412
-- The cells of one shown page: forty show one page of the bag at a time, more lie in pages side by side.
local PAGES = math.max(1, math.min(5, math.ceil((LuaGlobal.PakagePageSize or CELLS_PER_PAGE) / CELLS_PER_PAGE)))

-- Its class cancels the trade on the close button, and asks first on the escape key and on the veil beside it.
local wnd = Widgets.Window {
    title = "Trade", w = 1240, h = 688, nativeClose = true, dim = "ItemExchangeBG",
}

-- The partner
wnd:Label { "EditTargetName", x = 36, y = 76, w = 300, color = Color.heading }
wnd:Button { "TargetLock", image = TradeArt.PartnerLock, x = 390, y = 72 }
wnd:Frame { x = 28, y = 112, w = 512, h = 160 }
wnd:Grid { "TargetItem%d", first = 1, count = 10, columns = 5, gap = 8, x = 74, y = 120 }
wnd:Money { "TargetGold", x = 36, y = 282, w = 240 }

wnd:Image { image = Skin.Line, x = 28, y = 330, w = 512, h = 2 }

-- The own side
wnd:Label { text = "Your offer", x = 36, y = 346, w = 300, color = Color.heading }
wnd:Frame { x = 28, y = 382, w = 512, h = 160 }
wnd:Grid { "SelfItem%d", first = 1, count = 10, columns = 5, gap = 8, x = 74, y = 390 }
wnd:Money { "SelfGold", x = 36, y = 558, w = 240 }

-- The bag
wnd:Label { text = "Your bag: tap an item to offer it", x = 568, y = 76, w = 400, color = Color.heading }
local bag = wnd:Group { "PackageItemBg", x = 560, y = 112, w = PAGE_W, h = PAGE_H + 50 }
local viewHandle = GUI:WndViewCreat(bag.handle, "PakageView")
GUI:WndAddFlags(viewHandle, CLIP_CHILDREN)
-- A finger that moves over the cells turns the pages.
GUI:WndSetPenetratType(viewHandle, 2)
GUI:WndSetViewPortSize(viewHandle, PAGE_W, PAGE_H)
GUI:WndViewSetPageSize(viewHandle, PAGE_W, PAGE_H)
GUI:WndSetUserData(viewHandle, PAGES, 0)
local view = bag:Adopt(viewHandle, { x = 0, y = 0 }, PAGES * PAGE_W, PAGE_H)
for page = 0, PAGES - 1 do
    local left = page * PAGE_W
    view:Frame { x = left, y = 0, w = PAGE_W, h = PAGE_H }
    view:Grid { "Item%d", first = page * CELLS_PER_PAGE, count = CELLS_PER_PAGE, columns = 8, x = left + 17, y = 14 }
end
-- One dot for each page, lit while it shows.
if PAGES > 1 then
    for page = 0, PAGES - 1 do
        local dot = bag:Image { "PageImage" .. page, image = Skin.Radio, x = (PAGE_W - PAGES * 44) / 2 + page * 44, y = PAGE_H + 10 }
        GUI:WndSetUserData(dot.handle, Skin.Radio, 0)
        GUI:WndSetUserData(dot.handle, Skin.Radio + 1, 1)
    end
end

-- The gold carried, which stays in sight while the panel below asks how much of it to offer.
wnd:Label { text = "Your gold", x = 568, y = 558, w = 120, h = 34 }
wnd:Money { "YinLiang", x = 690, y = 558, w = 240 }

-- The gold to offer, in a panel over the window.
local money = wnd:Group {
    "InputMoneyWnd", x = "center", y = 200, w = 460, h = 270, solid = true, visible = false, z = 10, asks = true,
}
money:Frame { skin = Skin.Panel }
-- Titled and closed as the windows that ask for gold are.
money:Image { image = Skin.TitleBar, x = "center", y = 12, w = 320, h = 48 }
money:Label {
    text = "Offer gold", x = "center", y = 12, w = 320, h = 48, align = "center", font = "large", color = Color.heading,
}
money:Button {
    "InputMoneyClose", image = Skin.Close, right = 12, y = 12,
    onTap = function()
        money:Show(false)
    end,
}
money:Label { text = "How much of your gold do you offer?", x = 40, y = 80, w = 380 }
-- Up to nine digits: any such amount is a number that the server reads.
local amount = money:Edit { "WndInputMoney", number = true, max = 9, x = 100, y = 122, w = 260 }
money:Button {
    "InputMoneyCancel", text = "Cancel", style = "secondary", x = 60, bottom = 28,
    onTap = function()
        money:Show(false)
    end,
}
money:Button { "InputMoneyOK", text = "Offer", right = 60, bottom = 28 }
wnd:Button {
    "InputMoneyBtn", text = "Offer gold", style = "secondary", x = 292, y = 549,
    onTap = function()
        amount:SetText("")
        money:Show(true)
    end,
}

wnd:Button { "SelfLock", text = "Lock", style = "secondary", x = 28, bottom = 28 }
wnd:Button { "ExchangeCancel", text = "Cancel", style = "secondary", right = 188, bottom = 28 }
wnd:Button { "ExchangeOk", text = "Trade", right = 28, bottom = 28 }
