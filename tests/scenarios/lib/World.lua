-- Steps in the world.

-- Until the local player stands on the cell.
function wait_at(map, column, row, limit)
    wait_until(function()
        local me = role()
        return me and me.map == map and me.column == column and me.row == row and not me.busy
    end, limit, string.format("the player to stand on %s %d, %d", map, column, row))
end

function place(name, map, column, row)
    server("place", name, map, column, row)
    wait_at(map, column, row)
    frames(2)
end

function wait_dead(guid, limit)
    wait_until(function()
        local found = role(guid)
        return not (found and found.alive)
    end, limit or 30000, "the death of " .. guid)
end

-- Chooses a line of the talk that is open.
function choose(label)
    wait_for_text(label)
    wait(600) -- the talk rests for half a second after a tap
    tap_text(label)
end

-- Walks to the character of that key, as a tap on its name in a quest would, and chooses a line of its talk.
function talk_to(npc, label, limit)
    eval(("CL:AutoFindPathByNPCKeyName(%q, 0)"):format(npc))
    wait_for("NpcTalk", limit)
    choose(label)
end
