-- The backdrop behind the tips of one tap. A press on it closes them, and on a button beneath presses that too (the window
-- does that); the escape key closes them as well.

local panel = Widgets.Root {}
GUI:WndSetIsESCClose(panel.handle, true)
panel:Image { "Backdrop", image = Skin.Veil, w = panel.w, h = panel.h }
