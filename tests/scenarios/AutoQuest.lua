-- The starter chain by automatic questing, after a single tap on the tracker.

quick_enter{name = "Ann", job = 1}

wait_until(function() return text_of("singleEdit1"):find("(New)", 1, true) end)
tap("TaskWindow/singleBtn1")

wait_until(function() return server_received("QuestAccept") == 3 end, 300000, "the third quest")
wait_for("AutoPathWnd/FlyShoes", 30000)
screenshot("travelling")
tap("AutoPathWnd/FlyShoes")
wait_until(function() return role() and role().map == "forest" end, 2000, "the flight")

wait_until(function() return server("count", "Ann", "warden_sword") == "1" end, 300000, "the last reward")
wait_for("TaskWindow/NoQuest")
expect_equal(server_received("QuestAccomplish"), 3)
expect(not is_shown("AutoPathWnd"), "the sign after the chain")
