-- The account's security panel. Its class names the buttons after the state of the second password.

local wnd = Widgets.Window { title = "Account security", w = 560, h = 400, nativeClose = true }
wnd:Frame { "GUI_3", x = 28, right = 28, y = 76, h = 170 }
wnd:RichText {
    "Desc", x = 48, right = 48, y = 92, h = 140,
    text = "A second password guards your role. While it is locked, items cannot be dropped, sold or traded.",
}
wnd:Button { "BtnSet", style = "secondary", x = 40, bottom = 94, w = 150 }
wnd:Button { "BtnUnlock", style = "secondary", x = "center", bottom = 94, w = 150 }
wnd:Button { "BtnRemove", style = "secondary", right = 40, bottom = 94, w = 150 }
wnd:Button { "Cancel", text = "Back", x = "center", bottom = 26 }
