-- Under the mini-map: the network's delay, and the button that lets missing pictures download or stops them.

local panel = Widgets.Root { right = 4, y = Hud.MapHeight + 2, w = 132, h = 44 }
panel:Label { "NetSituation", font = "small", x = 0, y = 11, w = 84, h = 22, align = "right" }
panel:Button { "DownloadBtn", image = HudArt.Downloading, right = 0, y = 2 }
