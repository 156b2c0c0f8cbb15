-- The button that plays the last announcement again, left of the menu beside the mini-map.

local window = Widgets.Root { right = Hud.MapWidth + 6 + 56 + 10, y = 8, w = 56, h = 56 }
window:Button { "AnnReplayBtn", image = AnnArt.Replay }
