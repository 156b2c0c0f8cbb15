-- The Menu's way back in a match says where it leads: the arena enters with the account's first role, so leaving to
-- the character choice brings the fighter back to the lobby. Back in the world, the player stands where he left it.

enter_arena_lobby_from("forest", 20, 20)
start_duel("Cleo")
wait_for("GameMainInterface")

tap_menu("Leave")
wait_for("LeaveGame")
expect(find_text("Leave the match for the arena lobby?", "LeaveGame"), "the question names the lobby")
expect(not find_text("choose a character", "LeaveGame"), "no character to choose")
screenshot("leaving-match")
tap("LeaveGame/Confirm")
wait_gone("GameMainInterface")
wait_for("MOBALobby/LobbyMainUI")
expect(not is_shown("SelectRole"), "no character choice")
screenshot("back-in-lobby")

tap("MOBALobby/Back")
wait_for_text("Arena: log in")
tap("LoginGUI/Back")
wait_for("ServerSelect/ArenaEntry")
tap("ServerSelect/ArenaEntry")
open_login_window()
enter_world {}
wait_at("forest", 20, 20)
