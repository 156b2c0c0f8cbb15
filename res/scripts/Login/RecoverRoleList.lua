-- The deleted roles that can be brought back. The class names the rows and colours the chosen one.

local ROWS, ROW_PITCH = 10, 30

local wnd = Widgets.Window { title = "Recover", w = 440, h = 530, dim = true, nativeClose = true }
wnd:Label { "NoticeEdit", text = "Choose a deleted character", x = 28, right = 28, y = 74, h = 36 }
wnd:Frame { x = 28, right = 28, y = 118, bottom = 92 }

local list = wnd:Group { "RoleList", x = 40, y = 124, w = 360, h = ROWS * ROW_PITCH }
for row = 0, ROWS - 1 do
    local label = list:Label { "Name" .. row, y = 4 + row * ROW_PITCH, w = list.w, h = ROW_PITCH, align = "center", param = row }
    GUI:WndSetCanRevMsg(label.handle, true)
end

wnd:Button { "Cancel", text = "Cancel", style = "secondary", x = 60, bottom = 26 }
wnd:Button { "Recover", text = "Recover", right = 60, bottom = 26, default = true }
