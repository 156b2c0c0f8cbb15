-- What the settings windows share, and the menu's way to them.

Import("Hud")

Settings = {
    --- The area of the dialog that a page fills.
    Left = 52,
    Top = 138,
    --- The switches of the basic setting that more than one page touches.
    Switch = { fixedJoystick = 20, twoJoysticks = 22, gridSkillBar = 24 },
}

Hud.AddMenuButton {
    "Options", text = "Options", icon = HudIcon.gear, order = 900,
    onTap = function()
        CL:OnSettingWindow()
    end,
}

--- The page that the running script fills. It lets touches through to the dialog.
function Settings.Page()
    local page = Widgets.Root {}
    Hud.PassTouches(page)
    return page
end

--- A window over the system menu, with the buttons that the sound and video windows have in common.
function Settings.Popup(spec)
    spec.nativeClose, spec.dim = true, true
    local wnd = Widgets.Window(spec)
    wnd:Frame { x = 28, right = 28, y = Widgets.Top, bottom = 92 }
    wnd:Button { "Reset", text = "Reset", style = "secondary", x = 32, bottom = 28 }
    wnd:Button { "Cancle", text = "Cancel", style = "secondary", right = 184, bottom = 28 }
    wnd:Button { "OK", text = "OK", right = 32, bottom = 28 }
    return wnd
end

--- A caption, a slider and the field of its value in one line. `field` is the name of the field, which can be typed in
--- when `typed`.
function Settings.SliderRow(page, spec)
    page:Label { text = spec.text, x = spec.x, y = spec.y + 7, w = spec.indent }
    local slider = page:Slider { spec[1], x = spec.x + spec.indent, y = spec.y + 13 }
    local field = { spec.field, x = slider.x + slider.w + 26, y = spec.y, w = 76, h = 42, max = 4, align = "center" }
    return spec.typed and page:Edit(field) or page:Label(field)
end
