-- An account without a role names its fighter on the way into the arena, and the lobby opens.

log_in_to_arena("alice", "alice123")
wait_for("MOBASelectRole/CreateChara")
wait_for_text("Name your fighter")
-- The button holds its words clear of the studs at its ends.
local STUD = 12
local button, words = control("MOBASelectRole/CreateChara"), find_text("Enter the arena", "MOBASelectRole/CreateChara")
expect(words, "the button's words")
expect(words.width + 2 * STUD <= button.width, "the words within the button")
screenshot("name-fighter")
fill("MOBASelectRole/RoleName", "Fighter")
tap("MOBASelectRole/CreateChara")
wait_for("MOBALobby/LobbyMainUI")
wait_for_text("No room is open")

-- A fighter who leaves the world in a match gives it up for its camp: the one left in it is told who won, and comes
-- back to its seat in the room, which has lost the other.
start_duel("Cleo", "Fighter  Warrior")
bot_leave("Cleo")
wait_for("MOBALobby/RoomUI")
wait_for_text("The red camp wins!")
expect(not find_text("Cleo  Warrior"), "Cleo gone from the room")
screenshot("left-alone")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
tap("MOBALobby/LeaveRoom")
wait_for_text("No room is open")
