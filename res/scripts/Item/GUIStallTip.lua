-- The tip of an item in a stall window, beside the goods. The window's frame holds it, so it draws none of its own, and
-- it offers no actions: the stall's own buttons act on its goods. It stays where and as wide as its window made it.

local tip = Widgets.Wrap(LuaGlobal.AttachPartent)
tip:Group { "ClipWnd" }
