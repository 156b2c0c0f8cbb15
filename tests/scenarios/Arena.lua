-- The arena mode: the title screen leads to it, and the game starts again with the arena's login; the lobby lists the
-- rooms; one player makes a room and the other enters it; both take a camp and a character and get ready; they fight
-- in the arena until one camp wins, and both come back to the lobby, where their room waits for the next match. Lobby
-- chat and the lobby's friends work both ways. The title screen then leads back to the world the same way.

local ROOM = "Duel at dusk for friends of the mill"
-- The room list's record holds 31 bytes of a name.
local LISTED = ROOM:sub(1, 31)

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
restart()
wait_for("ServerSelect/ArenaEntry")
expect_equal(text_of("ServerSelect/ArenaEntry"), "Arena")
screenshot("title")
tap("ServerSelect/ArenaEntry")
wait_for("ServerSelect/AccountLogin")
expect_equal(text_of("ServerSelect/ArenaEntry"), "World")
tap("ServerSelect/AccountLogin")
wait_for_text("Arena: log in")
submit_login("tester", "secret123")
wait_for("MOBALobby/LobbyMainUI")
wait_for_text("No room is open")
screenshot("lobby")

-- Bob makes a room, which the lobby lists; Hero enters it.
bot_room("Bob", "create", ROOM)
wait_until(function() return bot_room("Bob", "room") ~= 0 end, nil, "Bob's room")
wait_for_text(LISTED .. "   1 / 6")
-- The room's line lies on its row.
local line, row = find_text(LISTED, "MOBALobby/Room1"), control("MOBALobby/Room1")
expect(line, "the room's line on its row")
expect(line.x + line.width / 2 <= row.x + row.width / 2 and line.x - line.width / 2 >= row.x - row.width / 2,
    "the room's line within its row")
screenshot("rooms")
tap("MOBALobby/Room1")
tap("MOBALobby/EnterRoom")
wait_for("MOBALobby/RoomUI")
wait_for_text("Without a seat: Bob, Hero")
-- The room's page has the whole name, which the list cannot hold.
wait_until(function() return text_of("MOBALobby/RoomTitle") == ROOM end, nil, "the room's whole name")
screenshot("room")

-- Both take a camp and a character, and get ready; the match begins in the arena. Ready waits for a seat.
expect(not control("MOBALobby/Ready").enabled, "no getting ready without a seat")
tap("MOBALobby/Chara2")
tap("MOBALobby/JoinCamp1")
wait_for_text("Hero  Mage")
wait_until(function() return control("MOBALobby/Ready").enabled end, nil, "Ready with a seat")
-- A character picked in the seat is the one that the seat leads.
tap("MOBALobby/Chara3")
wait_for_text("Hero  Taoist")
bot_room("Bob", "seat", 2, 1)
wait_for_text("Bob  Warrior")

-- Answers that change nothing give the server's reason: an unknown camp, a guest's renaming, and a member who is
-- not there.
local function Refused(call, reason)
    eval(call)
    wait_for_text(reason)
    tap("MessageBox/MessageBox_OK")
    wait_gone("MessageBox")
end
Refused('CL:MOBARoomChangeCamAndPos(3, 1, "MOBARoom", "MOBARoom.AfterChangeCamp")', "There is no such camp.")
Refused('CL:ChangeMOBARoomInfo("Rematch", "", "MOBARoom", "MOBARoom.AfterChangeCamp")', "Only the room's hosts may do that.")
Refused('CL:MOBARoomChangeCam("12345", "MOBARoom", "MOBARoom.AfterChangeCamp")', "That player has left the room.")
wait_for_text("Hero  Taoist")
wait_for_text("Bob  Warrior")
tap("MOBALobby/Ready")
wait_for_text("(ready)")
expect(not control("MOBALobby/Ready").enabled, "Ready grey while we are ready")
screenshot("seated")
bot_room("Bob", "ready")
wait_until(function() return role() and role().map == "arena" end, nil, "the match")
wait_gone("MOBALobby")
wait_until(function() return role(bob) end, nil, "Bob in the arena")
-- Hero fights as the Taoist that it leads, in the attack mode of the camps, without the world's quests and guides.
local function own_job() return eval("UI:Lua_GetPlayerSelfProperty32(1) return LuaRet") end
wait_until(function() return own_job() == 3 end, nil, "the Taoist")
wait_for_text("Free PK")
expect(not find_text("Peace"), "no peace in a match")
expect(not is_shown("TaskWindow"), "no quest tracker in a match")
expect(not find_text("Tap Elder Rowan"), "no guide in a match")
screenshot("arena")

-- The attack button chooses Bob, and a second press strikes him.
local unhurt = role(bob).hp
tap("Skill0")
wait_until(function() return is_shown("OtherRoleHeadInfo") end, nil, "Bob chosen")
tap("Skill0")
wait_until(function() return role(bob).hp < unhurt end, 15000, "Hero's blow")

-- They fight until the red camp has no one standing.
server("hurt", "Bob", "5", "Hero")
while role() and role().alive do
    server("hurt", "Hero", "20", "Bob")
    wait(300)
end
-- Both are told who won, over the lobby, and come back to their seats in the room.
wait_for("MOBALobby/RoomUI")
wait_for_text("The blue camp wins!")
wait_until(function() return bot_received("Bob", "MsgDlgReq") > 0 end, nil, "Bob told the result")
expect(server("where", "Hero"):find("^village") and server("where", "Bob"):find("^village"), "both back in the lobby")
wait_until(function() return own_job() == 1 end, nil, "Hero's own class again")
screenshot("result")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")

-- The room waits for the next match: both keep their seats, nobody is ready, and a camp whose members all are is
-- declared ready as a whole. Hero then leaves it to Bob.
wait_for_text("Hero  Taoist")
wait_for_text("Bob  Warrior")
expect(not find_text("(ready)"), "nobody ready after the match")
wait_until(function() return control("MOBALobby/Ready").enabled end, nil, "Ready for the next match")
tap("MOBALobby/Ready")
wait_for_text("The red camp is ready.")
expect(not control("MOBALobby/Ready").enabled, "Ready grey again")
screenshot("camp-ready")
tap("MOBALobby/LeaveRoom")
wait_for("MOBALobby/LobbyMainUI")
wait_for_text(LISTED .. "   1 / 6")

-- Outside a room, or for a room that is not there.
Refused('CL:KickMOBAMember("' .. bob .. '", "MOBARoom", "MOBARoom.AfterChangeCamp")', "You are not in that room.")
Refused('CL:EnterMOBARoom(99, "", "MOBALobby", "MOBALobby.OnEnterRoom")', "There is no such room.")
expect(is_shown("MOBALobby/LobbyMainUI"), "still the lobby's list")

-- Lobby chat, both ways.
bot_say("Bob", 4, "Good fight")
wait_for_text("Bob: Good fight")
tap("MOBALobby/OpenChat")
wait_for("MOBALobbyChatWindow/ChatInput")
fill("MOBALobbyChatWindow/ChatInput", "Again tomorrow")
tap("MOBALobbyChatWindow/ChatSend")
wait_until(function() return bot_heard("Bob", 4) == "Again tomorrow" end, nil, "Bob to hear the lobby")

-- The lobby's friends: Hero adds Bob, and they talk in private lines.
tap("MOBALobby/OpenFriends")
wait_for("MOBAFriendUI/FriendName")
fill("MOBAFriendUI/FriendName", "Bob")
tap("MOBAFriendUI/AddFriend")
wait_for_text("Bob  (online)")
expect(not find_text("(blocked)"), "a friend, not a blocked player")
screenshot("friends")
tap("MOBAFriendUI/Close")
bot_friend_say("Bob", "Hero", "See you")
wait_for_text("from Bob: See you")
fill("MOBALobbyChatWindow/ChatTarget", "Bob")
fill("MOBALobbyChatWindow/ChatInput", "Bye")
tap("MOBALobbyChatWindow/ChatSend")
wait_until(function() return bot_heard("Bob", 7) == "Bye" end, nil, "Bob to hear the private line")
wait_for_text("to Bob: Bye")
screenshot("chat")

-- Back through the arena's login to the title screen, whose "World" starts the game again in the world.
tap("MOBALobby/Back")
wait_for_text("Arena: log in")
tap("LoginGUI/Back")
wait_for("ServerSelect/ArenaEntry")
expect_equal(text_of("ServerSelect/ArenaEntry"), "World")
tap("ServerSelect/ArenaEntry")
open_login_window()
expect(not find_text("Arena: log in"), "the world's login")
enter_world {}
expect(role() and role().map ~= "arena", "in the world")
expect(not is_shown("MOBALobby"), "no lobby in the world")
screenshot("world")
