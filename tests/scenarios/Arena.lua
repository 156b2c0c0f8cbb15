-- The arena mode: the lobby lists the rooms; one player makes a room and the other enters it; both take a camp and a
-- character and get ready; they fight in the arena until one camp wins, and both come back to the lobby. Lobby chat
-- and the lobby's friends work both ways.

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
arena_mode(true)
restart()
quick_log_in {}
wait_for("MOBALobby/LobbyMainUI")
wait_for_text("No room is open")

-- Hero makes a room, which Bob sees in the list and enters.
fill("MOBALobby/RoomName", "Duel")
tap("MOBALobby/CreateRoom")
wait_for("MOBALobby/RoomUI")
wait_until(function() return bot_room("Bob", "room") == 0 end)
bot_room("Bob", "enter", 1)
wait_until(function() return bot_room("Bob", "room") == 1 end, nil, "Bob in the room")
wait_for_text("Bob")
screenshot("room")

-- Both take a camp and a character, and get ready; the match begins in the arena.
tap("MOBALobby/Chara2")
tap("MOBALobby/JoinCamp1")
wait_for_text("Hero  Mage")
bot_room("Bob", "seat", 2, 1)
wait_for_text("Bob  Warrior")
tap("MOBALobby/Ready")
wait_for_text("(ready)")
screenshot("seated")
bot_room("Bob", "ready")
wait_until(function() return role() and role().map == "arena" end, nil, "the match")
wait_gone("MOBALobby")
wait_until(function() return role(bob) end, nil, "Bob in the arena")
screenshot("arena")

-- They fight until the red camp has no one standing.
server("hurt", "Bob", "5", "Hero")
while role() and role().alive do
    server("hurt", "Hero", "20", "Bob")
    wait(300)
end
wait_for("MOBALobby/LobbyMainUI")
expect(server("where", "Hero"):find("^village") and server("where", "Bob"):find("^village"), "both back in the lobby")
screenshot("back-in-lobby")
