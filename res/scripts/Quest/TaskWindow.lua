-- The quest tracker, at the left edge of the screen. Its class fills the slots and shows those in use.

local SLOTS, WIDTH, HEIGHT, TOP = 3, 262, 78, 40

local wnd = Widgets.Root { x = 8, y = 150, w = 0, h = 0 }
wnd:Button { "MainBtn", image = QuestArt.FoldButton }

local slots = wnd:Group { "ClipWnd", y = TOP }
for n = 1, SLOTS do
    local slot = slots:Group { "singleTaskClipWnd" .. n, y = (n - 1) * (HEIGHT + 2), visible = false }
    slot:Button { "singleBtn" .. n, image = QuestArt.Slot }
    slot:Frame { "singleFinishEffect" .. n, skin = Skin.Selection, w = WIDTH, h = HEIGHT }
    slot:RichText { "singleEdit" .. n, x = 10, y = 8, w = WIDTH - 16, h = HEIGHT - 10, font = "small", gap = 5 }
end

local notice = wnd:Group { "NoQuest", y = TOP }:Group { "Notice" }
notice:Frame { skin = Skin.Shade, w = 122, h = 34 }
notice:Label { text = "No quests", w = 122, h = 34, align = "center", font = "small" }

-- The class folds the window by hiding "GUI_2"; the slots go with it.
wnd:Group { "GUI_2" }:On(Widgets.Event.visible, function(frame)
    local unfolded = GUI:WndGetVisible(frame.handle)
    slots:Show(unfolded)
    notice:Show(unfolded)
end)
