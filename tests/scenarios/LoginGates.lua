-- Of three gates the login takes the one that answers first, steers round one that is down, and keeps secrets out of the log.

expect_equal(server_add(), 2)
expect_equal(server_add(), 3)
server_delay(900, 1)
server_delay(500, 3)
restart()

log_in()
expect_equal(server_received("LoginReq", 2), 1, "logins through the quickest gate")
expect_equal(server_received("LoginReq", 1) + server_received("LoginReq", 3), 0, "logins through the slower gates")

stop_client()
server_stop(2)
restart()
log_in()
expect_equal(server_received("LoginReq", 3), 1, "logins through the quickest gate that is up")
expect_equal(server_received("LoginReq", 1), 0, "logins through the slowest gate")

-- The check that every scenario makes can fail.
local logged, failure = pcall(eval, "print('the password is secret123')")
expect(not logged and failure:find("forbidden text", 1, true), "a failure for a password in the log")
