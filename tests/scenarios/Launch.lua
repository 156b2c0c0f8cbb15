-- The client starts with its scripts, logs in beside another player, and starts again on the same folder.

expect_equal(eval("type(CL) .. type(UI) .. type(GUI)"), "userdatauserdatauserdata")
expect_error("no such thing", function() eval("error('no such thing')") end)

quick_log_in()
bot_enter("Ann")
expect_equal(bot_received("Ann", "EnterGSAck"), 1)
bot_leave("Ann")

eval("Marker = 1")
restart()
expect_equal(eval("Marker"), nil)
quick_log_in()
expect_equal(server_received("LoginReq"), 3)
