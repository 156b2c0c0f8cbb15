-- The veil behind the tips of one tap. A press on it closes them and goes on to what lies beneath (the window does
-- that); so does the escape key.

local panel = Widgets.Root {}
GUI:WndSetIsESCClose(panel.handle, true)
panel:Image { "Backdrop", image = Skin.Veil, w = panel.w, h = panel.h }
