-- The roads into the arena's lobby and into a match, as a player walks them.

-- From the title screen: Arena starts the game again in the arena mode, whose login takes the account.
function log_in_to_arena(account, password)
    wait_for("ServerSelect/ArenaEntry")
    tap("ServerSelect/ArenaEntry")
    wait_for("ServerSelect/AccountLogin")
    tap("ServerSelect/AccountLogin")
    wait_for_text("Arena: log in")
    submit_login(account, password)
end

-- The tester's Hero stands at that cell of the map when he chooses the arena, and comes to its lobby.
function enter_arena_lobby_from(map, column, row)
    quick_enter()
    place("Hero", map, column, row)
    wait_at(map, column, row)
    restart()
    log_in_to_arena("tester", "secret123")
    wait_for("MOBALobby/LobbyMainUI")
end

-- From the lobby: a warrior of that name makes a room, the player takes its first camp and the warrior the second,
-- both get ready, and the match begins. `own_line`, when given, is the player's line in the room, waited for.
function start_duel(bot, own_line)
    bot_enter(bot, { job = 1 })
    bot_room(bot, "create", "Quick duel")
    wait_for_text("Quick duel   1 / 6")
    tap("MOBALobby/Room1")
    tap("MOBALobby/EnterRoom")
    wait_for("MOBALobby/RoomUI")
    tap("MOBALobby/JoinCamp1")
    if own_line then
        wait_for_text(own_line)
    end
    bot_room(bot, "seat", 2, 1)
    wait_for_text(bot .. "  Warrior")
    tap("MOBALobby/Ready")
    bot_room(bot, "ready")
    wait_until(function() return role() and role().map == "arena" end, nil, "the match")
end
