local wnd = Settings.Popup { title = "Sound", w = 580, h = 480 }

--- The class makes a slider of a scroll bar, which draws no track of its own.
local function Volume(switch, name, text, y)
    wnd:Check { switch, text = text, x = 52, y = y }
    local track = wnd:Image { image = Skin.SliderBack, x = 230, y = y + 9 }
    GUI:ScrollBarHCreate(wnd.handle, name, Skin.ScrollLeft, Skin.ScrollRight, Skin.SliderThumb, Skin.SliderThumb,
        track.x - 17, y, track.w + 34)
end

Volume("Check_BGMMute", "RangeBGMVol", "Music", 100)
Volume("Check_SEMute", "RangeSEVol", "Effects", 168)
wnd:Check { "Check_MiniMute", text = "Voices", x = 52, y = 236 }
wnd:Image { image = Skin.Line, x = 52, right = 52, y = 298 }
wnd:Check { "Check_AllMute", text = "Mute everything", x = 52, y = 324 }
