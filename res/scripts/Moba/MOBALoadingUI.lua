-- The loading window of the MOBA mode, over the loading screen: the arena's name and the approval line.

local screen = Widgets.Root { "MOBALoadingUI" }
screen:Label { "ArenaName", text = "Arena", x = "center", y = 120, w = 400, h = 48, align = "center", font = "title", color = Widgets.Color.heading }

-- The lines under the loading bar, in place of the client's own.
CL:SetMOBALoadingText(1, "Downloading")
CL:SetMOBALoadingText(2, "Loading the tables, which costs no data")
