-- The mini-map, in the top right corner. Its class draws the overview into "MapImageView".

local map = Widgets.Root { right = 0, w = Hud.MapWidth, h = Hud.MapHeight }
map:Image { "LittleMapBack", image = HudArt.MapFrame, y = 30 }
map:Image { image = HudArt.MapTitle, y = 2 }
map:Label { "MapName", font = "small", color = Widgets.Color.heading, x = 10, y = 4, w = 172, h = 32 }
map:Button { "ShowLittleMap", image = HudArt.Collapse, right = 2, y = 2 }

map:Image { "MapImageView", x = 10, y = 42, w = 200, h = 136 }
map:Image { "MapImage", x = 10, y = 42, w = 200, h = 136, touch = true }

map:Label { "ZoneInfo", font = "small", x = 10, y = 180, w = 80, h = 22 }
map:Label { "PlayerPos", font = "small", x = 92, y = 180, w = 84, h = 22 }
map:Image { "NetworkStatus", x = 184, y = 182 }

-- Over the overview, which the class draws.
local bigMap = map:Button { "BigMap", image = MapArt.Open, x = 168, y = 136 }
GUI:SetLocalZOrder(bigMap.handle, 10)
local achieve = map:Button { "Achieve", image = ActivityArt.Achieve, x = 168, y = 92 }
GUI:SetLocalZOrder(achieve.handle, 10)
local campaign = map:Button { "Campaign", image = ActivityArt.Campaign, x = 168, y = 48 }
GUI:SetLocalZOrder(campaign.handle, 10)
