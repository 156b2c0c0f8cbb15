-- A player who stood in the streets of another map than the village when choosing the arena comes to the lobby all
-- the same, not to that map's streets without a way out, and waits in the village while it stays in the arena.

enter_arena_lobby_from("forest", 20, 20)
wait_for_text("No room is open")
wait_until(function() return server("where", "Hero"):find("^village ") end, nil, "the lobby's map")
expect(is_shown("MOBALobby"), "the lobby")
expect(not is_shown("TaskWindow"), "no quest tracker in the lobby")
expect(not find_text("Peace"), "no attack mode in the lobby")
screenshot("lobby")
