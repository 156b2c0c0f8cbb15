-- What others ask of the player waits on the main bar: team invitations on a button of their own, with their count,
-- and trade requests on the trade button, which lights up. A tap takes the oldest up into its question.

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
local cy = bot_enter("Cy", { job = 3 })
wait_until(function() return role(bob) and role(cy) end, nil, "the other two")
expect(not is_shown("GameMainBar/MakeTeam"), "no invitation button while none waits")
expect_equal(text_of("GameMainBar/Trade"), "Trade", "the trade button at rest")
expect(not is_shown("GameMainBar/TradeMagic"), "the trade button unlit")

-- Two invitations wait; the oldest comes up first, and declining it leaves the other.
bot_invite("Bob", "Hero")
wait_until(function() return is_shown("GameMainBar/MakeTeam") end, nil, "the invitation button")
bot_invite("Cy", "Hero")
wait_until(function() return text_of("GameMainBar/MakeTeam") == "Invites: 2" end, nil, "the count of invitations")
expect(is_shown("GameMainBar/TeamMagic"), "the invitation button lit")
screenshot("invitations")
tap("GameMainBar/MakeTeam")
wait_for_text("Bob invites you to join the team.")
expect_equal(text_of("GameMainBar/MakeTeam"), "Invites: 1", "the one taken up")
screenshot("invitation")
tap("MessageBox_Cancle")
wait_until(function() return server_received("TeamInviteResponse") == 1 end, nil, "the refusal")
wait_until(function() return find_text("You have declined the invitation of") end, nil, "the refusal's line")
tap("GameMainBar/MakeTeam")
wait_for_text("Cy invites you to join the team.")
tap("MessageBox_OK")
wait_until(function() return server("team_of", "Hero") == "2" end, nil, "the team with Cy")
wait_until(function() return not is_shown("GameMainBar/MakeTeam") end, nil, "the button to go with the last one")
wait_until(function() return (text_of("TEAMROLE_0/RoleName") or "") == "Cy" end, nil, "Cy's head")

-- Bob asks to trade: the trade button lights up with the count, and a tap puts the question.
bot_ask_trade("Bob", eval("return CL:GetPlayerSelfGUID()"))
wait_until(function() return text_of("GameMainBar/Trade") == "Trade: 1" end, nil, "the waiting request")
expect(is_shown("GameMainBar/TradeMagic"), "the trade button lit")
expect(not find_text("wants to trade"), "no question before the tap")
screenshot("trade-request")
tap("GameMainBar/Trade")
wait_for_text("Player Bob wants to trade with you. Accept?")
expect_equal(text_of("GameMainBar/Trade"), "Trade", "the request taken up")
expect(not is_shown("GameMainBar/TradeMagic"), "the trade button unlit again")
tap("MessageBox_OK")
wait_for("ItemExchange")
expect_equal(text_of("ItemExchange/EditTargetName"), "Bob", "the partner")
tap("ItemExchange/ExchangeCancel")
wait_gone("ItemExchange")

-- Cy, who leads, goes to the role choice: the one who stays hears once that she has left, and once that he leads.
local function summary_count(text)
    local _, count = (text_of("ChatWindowEXHide/ChatContentRE") or ""):gsub(text:gsub("%p", "%%%0"), "")
    return count
end
bot_leave("Cy")
wait_until(function() return summary_count("Player Cy has handed the team over to you.") == 1 end, nil, "the lead")
expect_equal(server("team_of", "Hero"), "1", "the team of one")
expect_equal(summary_count("Player Cy has left the team."), 1, "the leaving, told once")
expect_equal(summary_count("gone away"), 0, "no second word of the same leaving")
screenshot("leader-gone")
