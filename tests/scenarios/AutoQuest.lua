-- The starter chain by automatic questing, after a single tap on the tracker.

quick_enter{name = "Ann", job = 1}

wait_until(function() return text_of("singleEdit1"):find("(New)", 1, true) end)
tap("TaskWindow/singleBtn1")

wait_until(function() return server_received("QuestAccept") == 3 end, 300000, "the third quest")
wait_for("AutoPathWnd/FlyShoes", 30000)
screenshot("travelling")
tap("AutoPathWnd/FlyShoes")
wait_until(function() return role() and role().map == "forest" end, 2000, "the flight")

-- The runner hands in by itself, but a choice of reward waits for the player.
wait_for_text("Choose one of the rewards first.", 300000)
tap("TaskOperationDlg/Item7")
wait_for("GUITipPanel")
tap(1100, 300) -- beside the tip, which closes
wait_gone("GUITipPanel")
tap("TaskOperationDlg/Finish")
wait_until(function() return server("count", "Ann", "warden_sword") == "1" end, 30000, "the last reward")
wait_for("TaskWindow/NoQuest")
expect_equal(server_received("QuestAccomplish"), 3)
expect(not is_shown("AutoPathWnd"), "the sign after the chain")
