-- The button that plays the last announcement again, beside the mini-map.

local window = Widgets.Root { right = Hud.MapWidth + 8, y = 8, w = 56, h = 56 }
window:Button { "AnnReplayBtn", image = AnnArt.Replay }
