-- The button that plays the last announcement again: under the menu's button and its caption, where the menu's panel,
-- which opens leftwards, never reaches.

local MENU_BUTTON, MENU_CAPTION, TOP, GAP = 56, 20, 6, 16
local window = Widgets.Root { right = Hud.MapWidth + 6, y = TOP + MENU_BUTTON + MENU_CAPTION + GAP, w = 56, h = 56 }
window:Button { "AnnReplayBtn", image = AnnArt.Replay }
