-- The dialogs of the second password share one look: a text, rows of masked fields, and OK and Cancel.

Lock = {}

--- `rows` are { label, edit } pairs of control names; the class gives the labels their texts.
function Lock.Dialog(title, rows)
    local h = 270 + #rows * 62
    -- The darkened screen around the dialog takes the taps beside it, which close the dialog: the lock icon under it
    -- toggles the dialog so, and nothing else beneath hears of them.
    local wnd = Widgets.Window { title = title, w = 600, h = h, dim = "Veil", nativeClose = true }
    wnd:Frame { "GUI_3", x = 28, right = 28, y = 76, bottom = 96 }
    wnd:RichText { "Desc", x = 48, right = 48, y = 88, h = 84 }
    for index, row in ipairs(rows) do
        local y = 180 + (index - 1) * 62
        wnd:RichText { row[1], x = 48, y = y + 12, w = 190, h = 40 }
        wnd:Edit { row[2], password = true, max = 20, x = 250, right = 48, y = y }
    end
    wnd:Button { "Cancel", text = "Cancel", style = "secondary", x = 110, bottom = 26 }
    wnd:Button { "Ok", text = "OK", right = 110, bottom = 26, default = true }
    return wnd
end
