-- Under the mini-map: the network's delay, captioned so that it reads as one, and the button that lets missing
-- pictures download or stops them.

local panel = Widgets.Root { right = 4, y = Hud.MapHeight + 2, w = 164, h = 44 }
-- On an opaque plate of its own, as the interface's other readings are, so that the names of the world pass under it.
panel:Frame { "NetPlate", skin = Skin.Plate, x = -6, y = 8, w = 132, h = 28 }
panel:Label { "NetCaption", text = "Ping", font = "small", color = Widgets.Color.muted, x = 0, y = 11, w = 36, h = 22 }
panel:Label { "NetSituation", font = "small", x = 38, y = 11, w = 84, h = 22 }
panel:Button { "DownloadBtn", image = HudArt.Downloading, right = 0, y = 2 }
