-- The whole map. Its class draws into "BigMapCtrl" and fills the list.

local Color = Widgets.Color

local wnd = Widgets.Window { title = "", titleName = "MapNameEdit", w = 1150, h = 570, close = "CloseBtn", nativeClose = true }
wnd:Frame { x = 28, y = Widgets.Top, w = 820, h = 420 }
wnd:Group { "BigMapCtrl", x = 38, y = Widgets.Top + 10, w = 800, h = 400, solid = true }
wnd:Button { "WorldMapBtn", text = "World", style = "secondary", size = "small", x = 36, y = 16 }

wnd:Check { "SafeCB", text = "Safe zones", x = 36, bottom = 30 }
wnd:Check { "StallCB", text = "Stalls", x = 206, bottom = 30 }
wnd:Check { "ReliveCB", text = "Revival", x = 340, bottom = 30 }
-- On the player's own map: where the player stands and the cell last touched. On any other, how to get there.
wnd:Label { "RolePosCaption", text = "You", color = Color.muted, x = 540, bottom = 33, w = 40 }
wnd:Label { "RolePosEdit", x = 580, bottom = 33, w = 100 }
wnd:Label { "GoalCaption", text = "Goal", color = Color.muted, x = 690, bottom = 33, w = 48 }
wnd:Label { "MousePosEdit", x = 740, bottom = 33, w = 100 }
wnd:Label {
    "ElsewhereHint", text = "Only a look: ride the cart from the square, or tap Go there in Quests.",
    color = Color.muted, font = "small", lines = true, x = 530, bottom = 14, w = 318, h = 44, visible = false,
}

wnd:Tabs { tabs = { { "NPCFilterBtn", "Places" }, { "NearbyPlayerFilterBtn", "Players" } }, x = 860 }
wnd:Frame { x = 860, right = 28, y = 120, bottom = 28 }
local list = wnd:Adopt(GUI:ListBoxCreate(wnd.handle, "MonsNPCNearbyPlayerLB", 0, 0, 242, 400), { x = 870, y = 130 })
GUI:ListBoxSetOffsetX(list.handle, 12)
GUI:ListBoxSetOffsetY(list.handle, 26)
GUI:ListBoxSetFillAllLineBack(list.handle, false)
GUI:ListBoxSetScrollBarImage(list.handle, Skin.ScrollUp, Skin.ScrollThumb, Skin.ScrollDown, Skin.ScrollTrack)

-- One tap is enough to set out.
list:On(Widgets.Event.tap, function()
    CL:GetJumpAndNPCStringList()
    local row = LuaRet[GUI:ListBoxGetCurSelLine(list.handle) + 1]
    if row then
        CL:NPCListBoxOnLButtonUp(row)
    end
end)
