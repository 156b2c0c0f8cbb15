-- The achievements: the tree of types on the left (its class makes the tree in "Tree"), the selected achievement's
-- texts and awards on the right, and the overall progress along the bottom.

local Color = Widgets.Color

local wnd = Widgets.Window { title = "Achievements", w = 1040, h = 620, nativeClose = true }

wnd:Frame { x = 24, y = Widgets.Top, w = 300, bottom = 84 }
wnd:Group { "Tree", x = 36, y = Widgets.Top + 10, w = 244, h = 440, solid = true }
local bar = GUI:ScrollBarVCreate(wnd.handle, "Scrollbar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack, 0, 0, 440)
wnd:Adopt(bar, { x = 288, y = Widgets.Top + 10 })

local RIGHT = 342
wnd:Frame { x = RIGHT, right = 24, y = Widgets.Top, h = 150 }
wnd:Label { "TypeNameED", font = "large", color = Color.heading, x = RIGHT + 16, y = Widgets.Top + 10, w = 400, h = 36 }
wnd:RichText { "TypeDesc", x = RIGHT + 16, y = Widgets.Top + 50, right = 40, h = 90 }

wnd:Frame { x = RIGHT, right = 24, y = Widgets.Top + 162, bottom = 84 }
wnd:Heading { text = "Goal", x = RIGHT + 16, y = Widgets.Top + 172, w = 300 }
-- The achievement that the goal and the rewards belong to, over its goal.
wnd:Label { "AchieveNameED", color = Color.heading, x = RIGHT + 16, y = Widgets.Top + 208, right = 40, h = 30 }
wnd:RichText { "AchieveDesc", x = RIGHT + 16, y = Widgets.Top + 240, right = 40, h = 40 }

wnd:Heading { text = "Rewards", x = RIGHT + 16, y = Widgets.Top + 282, w = 300 }
-- The amounts and the item slots share one grid of columns: each amount stands over a slot, within its share.
local SLOT_SHARE, CAPTION_W = 162, 96
local AMOUNTS = {
    { "ExpAwardED", "Experience" },
    { "GoldAwardED", "Gold" },
    { "BindGoldAwardED", "Bound gold" },
}
for index, amount in ipairs(AMOUNTS) do
    local x = RIGHT + 16 + (index - 1) * SLOT_SHARE
    wnd:Label { amount[1] .. "Caption", text = amount[2], color = Color.muted, x = x, y = Widgets.Top + 322, w = CAPTION_W, h = 30, align = "left" }
    wnd:Label { amount[1], text = "0", x = x + CAPTION_W + 4, y = Widgets.Top + 322, w = SLOT_SHARE - CAPTION_W - 16, h = 30, align = "left" }
end
-- The count beside each slot and the name under it, both within the slot's share of the row.
for k = 0, 3 do
    local x = RIGHT + 16 + k * SLOT_SHARE
    local y = Widgets.Top + 358
    wnd:Slot { "Item" .. k, size = 56, x = x, y = y }
    wnd:Label { "ItemNum" .. k, font = "small", x = x + 62, y = y + 16, w = 88, h = 24, align = "left" }
    wnd:Label { "ItemName" .. k, font = "small", color = Color.muted, x = x, y = y + 60, w = SLOT_SHARE - 12, h = 24, align = "left" }
end

wnd:Label { text = "Progress", color = Color.muted, x = 28, bottom = 34, w = 100, h = 30 }
wnd:Bar { "AllTypeProcImg", x = 130, bottom = 38, value = 0 }
wnd:Label { "AllTypeProcRto", text = "0/0", x = 380, bottom = 34, w = 100, h = 30 }
wnd:Button { "GetAwardBtn", text = "Claim", right = 28, bottom = 22, enabled = false }
