-- The top lists: the kinds in an accordion on the left, the list of up to a hundred players on the right, and the
-- player's own place below it. The class places the accordion's buttons.

local wnd = Widgets.Window { title = "Rankings", w = 900, h = 620, close = "BTN_CLOSE", nativeClose = true }
wnd:Frame { x = 24, y = Widgets.Top + 8, w = 232, bottom = 28 }

local groups = {
    { "BTN_LEVEL", "Level", { { "BTN_LEVEL_TOTAL", "All classes" }, { "BTN_LEVEL_WAR", "Warriors" },
                              { "BTN_LEVEL_MAG", "Mages" }, { "BTN_LEVEL_TAO", "Taoists" } } },
    { "BTN_BEAUTY", "Charm", { { "BTN_BEAUTY_TOTAL", "Everyone" }, { "BTN_BEAUTY_MALE", "Men" },
                               { "BTN_BEAUTY_FEMALE", "Women" } } },
}
for _, group in ipairs(groups) do
    wnd:Button { group[1], text = group[2], image = Skin.ListButton, x = 28, y = Widgets.Top + 17 }
    for _, sub in ipairs(group[3]) do
        -- Page buttons: the kind shown stays lit.
        wnd:Button { sub[1], text = sub[2], image = Skin.ListButton, x = 44, y = Widgets.Top + 17, visible = false }
    end
end

local LEFT, TOP = 276, Widgets.Top + 8
wnd:Frame { x = LEFT, right = 24, y = TOP, bottom = 84 }
-- One heading row for each kind of list; the window shows the one that fits.
local columns = { { "#", 0 }, { "Name", 40 }, { nil, 200 }, { "Class", 262 }, { "Gender", 352 }, { "Family", 432 } }
for _, header in ipairs { { "GUI_LEVEL", "Level" }, { "GUI_BEAUTY", "Charm" }, { "GUI_RICH", "Gold" },
                          { "GUI_WAR", "Battles" }, { "GUI_TEACH", "Pupils" }, { "GUI_PK", "Kills" } } do
    local row = wnd:Group { header[1], x = LEFT + 14, y = TOP + 10, w = 580, h = 24, visible = false }
    for _, column in ipairs(columns) do
        row:Label { text = column[1] or header[2], font = "small", color = Widgets.Color.heading, x = column[2], w = 90 }
    end
end
local list = GUI:ListBoxCreate(wnd.handle, "RANK_LIST", LEFT + 14, TOP + 40, 572, 404)
GUI:ListBoxSetScrollBarImage(list, Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack)
wnd:Label { "EDIT_MYRANK", x = LEFT + 4, bottom = 36, w = 400, color = Widgets.Color.heading }
