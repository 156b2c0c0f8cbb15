-- The veil behind the tips of one tap. A tap on it, or the escape key, closes them.

local panel = Widgets.Root {}
GUI:WndSetIsESCClose(panel.handle, true)
panel:Image { "Backdrop", image = Skin.Veil, w = panel.w, h = panel.h, onTap = function()
    panel:Close()
end }
