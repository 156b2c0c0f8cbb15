-- The client starts with its scripts, enters the world beside another player, and starts again on the same folder.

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
