-- The frame around the pages, each of which has a script of its own.

local wnd = Widgets.Window { title = "Settings", w = 1000, h = 680, nativeClose = true }
wnd:Tabs {
    tabs = {
        { "Page0", "General" }, { "Page1", "Protection" }, { "Page2", "Battle" },
        { "Page3", "Loot" }, { "Page4", "Controls" }, { "Page6", "Chat" },
        { "Page5", "Guide" },
    },
    x = 36,
}
wnd:Frame { x = 28, right = 28, y = 118, bottom = 26 }
