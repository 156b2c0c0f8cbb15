-- The server starts afresh while the player trades with a teammate: the player is told once that the session is
-- over, and that the trade was called off and the team is gone.

local SLOW = 30000

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")
eval("CL:LogicTeamInviteEx('Bob')")
wait_until(function() return bot_received("Bob", "TeamInviteNtf") == 1 end, nil, "the invitation")
server("team_answer", "Bob", "Hero", "1")
wait_for("TeamMemberWindow/TEAMROLE_0")
eval("CL:DoTrade('" .. bob .. "')")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 1 end, nil, "the request")
server("trade", "Bob", "answer", "Hero", "1")
wait_for("ItemExchange")
screenshot("before")

server_restart()
wait_for_text("could not be resumed", SLOW)
wait_gone("ItemExchange")
wait_for_text("The trade was cancelled, since the session")
wait_for_text("Your team has ended")
expect(not is_shown("TeamMemberWindow/TEAMROLE_0"), "no teammate's head")
screenshot("told")
-- Told once: no later silence tries the session again while the notice waits.
wait(20000)
expect_equal(server_received("ReLoginReq"), 1, "tries at the session on the new server")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
wait(3000)
expect(not find_text("could not be resumed"), "the notice a second time")
