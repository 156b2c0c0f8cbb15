-- Two players make a team from the menu on the other's head, and leave it; then one adds the other as a friend and
-- takes the friend off the list again.

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")

-- The menu on the other player's head.
tap(role(bob))
wait_for("OtherRoleHeadInfo")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Invite to team") end, nil, "the player menu")
screenshot("menu")

-- An invitation, which Bob takes up.
tap_text("Invite to team")
wait_until(function() return bot_received("Bob", "TeamInviteNtf") == 1 end, nil, "the invitation")
server("team_answer", "Bob", "Hero", "1")
wait_for("TeamMemberWindow/TEAMROLE_0")
wait_until(function() return (text_of("TEAMROLE_0/RoleName") or "") == "Bob" end, nil, "Bob's head")
expect_equal(server("team_of", "Hero"), "2", "the members")
screenshot("team-panel")

-- The team's channel, both ways.
local TEAM = 2
local function chat_shows(text)
    return (text_of("ChatWindow/ChatContentRE") or ""):find(text, 1, true) ~= nil
end
tap("ChatWindowEXHide/ChatContentRE")
wait_for("ChatWindow/ChatInputEdit")
wait(1100)
fill("ChatWindow/ChatInputEdit", "!!Ready?")
press("Enter")
wait_until(function() return (bot_heard("Bob", TEAM) or ""):find("Ready?", 1, true) end, nil, "Bob to hear the team")
bot_say("Bob", TEAM, "Ready!")
wait_until(function() return chat_shows("Ready!") end, nil, "Bob's line on the team's channel")
expect(chat_shows("Ready?"), "the own line")
expect(not chat_shows("You are not in a team."), "no word of being without a team")
screenshot("team-chat")
tap("ChatWindow/Close")
wait_until(function() return not is_shown("ChatWindow/ChatInputEdit") end, nil, "the chat to close")

-- A tap on Bob's head tells his level and class, beside the head; a tap elsewhere closes the tip.
tap("TEAMROLE_0/HeaderImage")
wait_until(function() return find_text("Level 1 Mage") end, nil, "Bob's tip")
local head, tip = control("TEAMROLE_0/HeaderImage"), control("GUITipPanel/GUITipBase0")
expect(tip.x - tip.width / 2 >= head.x + head.width / 2, "the tip beside the head")
screenshot("team-head-tip")
tap(1200, 680)
wait_gone("GUITipPanel")

-- A third member, from the menu on Cy's head, takes the next head.
local cy = bot_enter("Cy", { job = 3 })
wait_until(function() return role(cy) end, nil, "the third player")
tap(role(cy))
wait_until(function() return text_of("OtherRoleHeadInfo/RoleName") == "Cy" end, nil, "Cy's panel")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Invite to team") end, nil, "the player menu")
tap_text("Invite to team")
wait_until(function() return bot_received("Cy", "TeamInviteNtf") == 1 end, nil, "Cy's invitation")
server("team_answer", "Cy", "Hero", "1")
wait_until(function() return (text_of("TEAMROLE_1/RoleName") or "") == "Cy" end, nil, "Cy's head")
expect_equal(text_of("TEAMROLE_0/RoleName"), "Bob", "the first head stays")
expect_equal(server("team_of", "Hero"), "3", "the members")
screenshot("team-of-three")
tap(role(bob))
wait_until(function() return text_of("OtherRoleHeadInfo/RoleName") == "Bob" end, nil, "Bob's panel again")

tap_menu("TeamBtn")
wait_for("TeamWnd")
expect_equal(text_of("TeamWnd/LeaderEdit"), "Hero", "the leader")
local members = control("TeamWnd/MemberLB").handle
-- The names fill the list's two columns, a row at a time.
local function member(cell)
    return eval(("return GUI:ListBoxGetString(%d, %d, %d)"):format(members, math.floor(cell / 2), cell % 2))
end
wait_until(function() return member(0) == "Bob" and member(1) == "Cy" end, nil, "the other two listed")
expect(control("TeamWnd/AddBtn").enabled and control("TeamWnd/DelBtn").enabled, "the leader's buttons")
expect(not is_shown("TeamWnd/NoMemberLine") and not is_shown("TeamWnd/NoTeamLine"), "no empty line over Bob")
screenshot("team-window")

-- Cy leaves the world, and so the team: the list and the heads close up.
bot_leave("Cy")
wait_until(function() return member(1) == "" end, nil, "Cy to leave the list")
expect_equal(member(0), "Bob")
wait_gone("TeamMemberWindow/TEAMROLE_1")
expect_equal(text_of("TEAMROLE_0/RoleName"), "Bob", "Bob's head stays")

-- Bob leaves too: the one who stays is told who left, not that it left, and keeps a team of one.
local function summary_shows(text)
    return (text_of("ChatWindowEXHide/ChatContentRE") or ""):find(text, 1, true) ~= nil
end
server("team_leave", "Bob")
wait_until(function() return summary_shows("Player Bob has left the team.") end, nil, "Bob's leaving")
wait_gone("TeamMemberWindow/TEAMROLE_0")
expect_equal(server("team_of", "Hero"), "1", "the team of one")
expect(not summary_shows("You have left the team."), "no word of the own leaving")
expect(is_shown("TeamMemberWindow/HideBtn"), "the panel's tab while the team lasts")
screenshot("team-of-one")

tap("TeamWnd/LeaveBtn")
wait_until(function() return server("team_of", "Hero") == "0" end, nil, "the team to end")
wait_gone("TeamMemberWindow/TEAMROLE_0")
expect(control("TeamWnd/NewBtn").enabled, "forming a team again")
wait_gone("TeamMemberWindow/HideBtn")
wait_for("TeamWnd/NoTeamLine")
screenshot("no-team")
-- The name box that shows a caret takes the keys at once.
click("TeamWnd/NewBtn")
wait_for("InputBox/TextEdit")
type_text("Bob")
expect_equal(text_of("InputBox/TextEdit"), "Bob")
press("Enter")
wait_gone("InputBox")
wait_until(function() return bot_received("Bob", "TeamInviteNtf") == 2 end, nil, "the second invitation")
tap("TeamWnd/CloseBtn")
wait_gone("TeamWnd")

-- A friend, from the same menu.
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Add as friend") end, nil, "the player menu")
tap_text("Add as friend")
wait_until(function() return bot_received("Bob", "FriendAddReqVerify") == 1 end, nil, "Bob to hear of it")
wait_for_text("You have added Bob to your friends.")

tap_menu("FriendWindowBtn")
wait_for("FriendWindow")
expect_equal(text_of("FriendWindow/NameEdit"), "Hero", "the own card")
expect_equal(eval("return GUI:ListBoxGetString(" .. control("FriendWindow/FriendLB").handle .. ", 0, 0)"), "Bob",
    "the friend list")
screenshot("friends")

-- The menu on a listed friend: the player card beside the window, then off the list.
right_tap_text("Bob")
wait_until(function() return find_text("View details") end, nil, "the friend menu")
tap_text("View details")
wait_for("FriendWindow/FriendInfoWnd")
wait_until(function() return text_of("FriendInfoWnd/IsOnlineEdit") == "Online" end, nil, "the card's details")
expect_equal(text_of("FriendInfoWnd/Profession"), "Mage", "the card's profession")
screenshot("player-card")
tap("FriendInfoWnd/CloseBtn")
wait_gone("FriendWindow/FriendInfoWnd")
tap_text("Bob")
wait_until(function() return find_text("Remove friend") end, nil, "the friend menu")
screenshot("friend-menu")
tap_text("Remove friend")
local list = control("FriendWindow/FriendLB").handle
wait_until(function() return eval("return GUI:ListBoxGetString(" .. list .. ", 0, 0)") == "" end, nil,
    "Bob to leave the list")
expect_equal(bot_received("Bob", "FriendListChg"), 0, "what Bob hears of it")
wait_for_text("Bob is no longer your friend.")
-- An empty list says so, on each tab.
wait_for_text("No friends yet. Add one by name below.")
screenshot("no-friends")
tap("FriendWindow/BlackListBtn")
wait_for_text("No enemies.")
tap("FriendWindow/FriendBtn")
-- A name typed into the search is the one offered for adding.
fill("FriendWindow/SearchEdit", "Cara")
tap("FriendWindow/AddFriendBtn")
wait_until(function() return text_of("InputBox/TextEdit") == "Cara" end, nil, "the typed name in the box")
press("Escape")
wait_gone("InputBox")
tap("FriendWindow/CloseBtn")
wait_gone("FriendWindow")

-- Bob adds Hero: Hero is told so, and offered to add Bob back, which one tap does.
bot_add_friend("Bob", "Hero")
wait_for_text("Bob has added you as a friend.")
wait_until(function() return text_of("MessageBox/MessageText") == "Add Bob to your friends too?" end,
    nil, "the offer to add Bob back")
screenshot("added-by-bob")
local asked = server_received("FriendAddReq")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
wait_for_text("You have added Bob to your friends.")
expect_equal(server_received("FriendAddReq"), asked + 1, "Hero's request")
wait_until(function() return bot_received("Bob", "FriendAddReqVerify") == 2 end, nil, "Bob to hear of it")

-- The other entries of the menu on Bob's head.
local function head_menu(item)
    right_tap("OtherRoleHeadInfo/HeaderImage")
    wait_until(function() return find_text(item) end, nil, "the player menu")
    tap_text(item)
end
head_menu("Copy name")
wait_for_text("The name has been copied.")
head_menu("View details")
wait_until(function() return text_of("OtherRoleEquiment/RoleName") == "Bob" end, nil, "Bob's details")
tap("OtherRoleEquiment/Close")
wait_gone("OtherRoleEquiment")
expect(not is_shown("ChatWindow"), "the chat closed before the whisper")
head_menu("Whisper")
wait_until(function() return text_of("ChatWindow/ChatInputEdit") == "/Bob " end, nil, "a private line to Bob")
expect(is_shown("ChatWindow/ChatInputEdit"), "the chat open for the whisper")
screenshot("whisper")
press("Escape")
wait_gone("ChatWindow")
head_menu("Invite to family")
wait_for_text("You are not in a family.")
head_menu("Follow")
local start = role(bob)
for step = 1, 5 do
    bot_step("Bob", start.column + step, start.row)
    wait_until(function() return role(bob).column == start.column + step end, nil, "Bob's step")
end
wait_until(function() return role().column >= start.column + 2 end, nil, "the player to follow Bob")
screenshot("follow")

-- Inviting an absent player claims no success before the server's answer.
system_messages()
eval('CL:LogicTeamInvite("Nobody")')
wait_for_text("That player is not online.")
expect(not find_text("has been sent"), "an invitation reported as sent")

-- The big map offers the same menu on a nearby player.
tap("LittleMap/BigMap")
wait_for("BigMapWindow/BigMapCtrl")
tap("BigMapWindow/NearbyPlayerFilterBtn")
wait(300)
right_tap_text("Bob")
wait_until(function() return find_text("Invite to team") end, nil, "the big map's player menu")
screenshot("big-map-menu")
tap_text("Invite to team")
wait_until(function() return bot_received("Bob", "TeamInviteNtf") == 3 end, nil, "the third invitation")

-- Last, as no invitation reaches an enemy: Bob onto the list of enemies.
tap("BigMapWindow/CloseBtn")
wait_gone("BigMapWindow")
local removals = server_received("FriendDelReq")
head_menu("Add to enemies")
wait_until(function() return server_received("FriendDelReq") == removals + 1 end, nil, "Bob among the enemies")
eval('CL:LogicTeamInvite("Bob")')
wait_for_text("That player is on your black list.")
