-- Tells the player who keeps a stall of each sale as it happens, on the lines of system messages; the stall's log keeps
-- them all.

GameEvent.On("StallItemSold", "Stall", function(buyer, count, item)
    CL:AddSystemMessage(string.format("%s bought %d x %s from your stall.", buyer, count, item), Widgets.Color.gold,
        "", 0, "", 0)
end)
