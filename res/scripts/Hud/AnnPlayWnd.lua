-- The announcement banner, near the top of the screen. Its class draws the banner's frames itself.

local banner = Widgets.Root { w = 640, h = 130 }
banner:Image { "GUI_2", image = AnnArt.Banner8 }
banner:Label { "TitleEdit", font = "large", align = "center", x = 80, y = 14, w = 480, h = 36 }
banner:RichText { "AnnDescRichEdit", x = 90, y = 56, w = 460, h = 60 }
