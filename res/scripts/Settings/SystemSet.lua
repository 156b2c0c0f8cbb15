local ENTRIES = {
    { "GameSet", "Settings" },
    { "SoundSet", "Sound" },
    { "GraphicSet", "Video" },
    { "QiuteGame", "Quit the game" },
    { "BackGame", "Back to the game", style = "main" },
}
local STEP = 74

local wnd = Widgets.Window { title = "Options", w = 360, h = Widgets.Top + #ENTRIES * STEP + 30, dim = true, nativeClose = true }
for index, entry in ipairs(ENTRIES) do
    wnd:Button {
        entry[1], text = entry[2], style = entry.style or "secondary", size = "large", font = "system",
        x = "center", y = Widgets.Top + 8 + (index - 1) * STEP,
    }
end
