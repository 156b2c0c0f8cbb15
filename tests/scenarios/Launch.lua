-- The client starts with its scripts, enters the world beside another player, starts again on the same folder, and
-- shows its loading screen.

expect_equal(eval("type(CL) .. type(UI) .. type(GUI)"), "userdatauserdatauserdata")
expect_error("no such thing", function() eval("error('no such thing')") end)

quick_enter()
bot_enter("Ann")
expect_equal(bot_received("Ann", "EnterGSAck"), 1)
bot_leave("Ann")

eval("Marker = 1")
restart()
expect_equal(eval("Marker"), nil)
quick_enter()
expect_equal(server_received("EnterGSReqEx"), 3)

-- The loading screen, which can end while its worker reads the tables, leads to the title.
restart { loading = true }
expect(is_loading(), "the loading scene")
stop_client()
restart { loading = true }
await_loading_window()
wait_until(function() return find_text("Never give your password to anyone.") end, nil, "the loading screen's advice")
screenshot("loading")
finish_loading()
wait_until(function() return not is_loading() end, nil, "the loading to end")
wait_for("ServerSelect/AccountLogin")
