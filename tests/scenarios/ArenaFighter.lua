-- An account without a role names its fighter on the way into the arena, and the lobby opens.

wait_for("ServerSelect/ArenaEntry")
tap("ServerSelect/ArenaEntry")
wait_for("ServerSelect/AccountLogin")
tap("ServerSelect/AccountLogin")
wait_for_text("Arena: log in")
submit_login("alice", "alice123")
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
