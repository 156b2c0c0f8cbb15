-- Travel by the world map: from the big map to the world, look at Mistwood, then choose the village and walk through
-- its jump point to Mistwood.

quick_enter { name = "Rover" }
local FAR = 60000

tap("LittleMap/BigMap")
wait_for("BigMapWindow/WorldMapBtn")
tap("BigMapWindow/WorldMapBtn")
wait_for("WorldMapWnd/WorldMapBtn2")
expect(control("WorldMapWnd/WorldMapBtn1"), "a button for the village")
screenshot("world")

-- Closing the big map meanwhile does not matter: choosing a region opens it again.
tap("BigMapWindow/CloseBtn")
wait_gone("BigMapWindow")
tap("WorldMapWnd/WorldMapBtn2")
wait_gone("WorldMapWnd")
wait_for("BigMapWindow/BigMapCtrl")
wait_until(function() return text_of("MapNameEdit"):find("Mistwood") end, 3000, "Mistwood's big map")
wait_for_text("Forest Warden")
-- The player is not in Mistwood: no place of the player's, and a word on how to get there.
expect(not is_shown("BigMapWindow/RolePosEdit") and not is_shown("BigMapWindow/RolePosCaption"), "no You on Mistwood")
expect(is_shown("BigMapWindow/ElsewhereHint"), "how to get to Mistwood")
screenshot("mistwood")

tap("BigMapWindow/WorldMapBtn")
tap("WorldMapWnd/WorldMapBtn1")
wait_gone("WorldMapWnd")
wait_until(function() return text_of("MapNameEdit"):find("Willow Village") end, 3000, "the village's big map")
expect(is_shown("BigMapWindow/RolePosEdit") and not is_shown("BigMapWindow/ElsewhereHint"), "the player in the village")
screenshot("village")
tap_text("(exit)")
wait_until(function() return role() and role().map == "forest" end, FAR, "the forest")
