-- The arena mode: the lobby lists the rooms; one player makes a room and the other enters it; both take a camp and a
-- character and get ready; they fight in the arena until one camp wins, and both come back to the lobby. Lobby chat
-- and the lobby's friends work both ways.

quick_enter()
arena_mode(true)
restart()
quick_log_in {}
wait_for("MOBALobby/LobbyMainUI")
screenshot("lobby")
