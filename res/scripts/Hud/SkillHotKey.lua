-- Sixteen keys to bind a skill to, and one that frees it.

local wnd = Widgets.Window { title = "Hot key", w = 476, h = 420, nativeClose = true }
wnd:Image { "SkillImage", x = 34, y = 78, w = 56, h = 56 }
wnd:RichText { "SkillHotKeyTipRE", x = 104, right = 28, y = 94, h = 44 }
wnd:Grid {
    "Key%d", first = 0, count = 16, columns = 4, x = 34, y = 150, stepX = 104, stepY = 48,
    cell = function(parent, spec, key)
        spec.text, spec.style, spec.size = tostring(key + 1), "secondary", "small"
        return parent:Button(spec)
    end,
}
wnd:Button { "Key16", text = "No key", size = "small", x = "center", bottom = 28 }
