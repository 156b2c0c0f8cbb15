-- Walking by tap and by hold, round an obstacle and to another map; a second player; lost links.

quick_enter{name = "Ann"}
wait_at("village", 10, 10)
server("clear_monsters", "village")

tap(cell(13, 12))
wait_at("village", 13, 12)
screenshot("village")

-- The ground below the left panels takes a tap where the bar of minimised chats, empty, has its place.
local bar = control("FriendChatMinWnd")
tap(bar.x, bar.y)
wait_until(function() return role().column ~= 13 or role().row ~= 12 end, 3000, "a walk from under the chat bar")
tap(cell(13, 12))
wait_at("village", 13, 12)

-- A held finger leads the player on, and lifting it stops him.
local ahead = cell(13, 16)
hold(ahead, 2000)
wait(1000)
local stopped = role()
expect(stopped.row > 16, "to have run past the cell first touched")
wait(1000)
expect_equal(role().row, stopped.row, "the row after stopping")

-- Three blocked cells in a row, with room on either side.
local function find_wall()
    for row = 20, 80 do
        for column = 20, 80 do
            local function blocked(dx, dy) return cell(column + dx, row + dy).blocked end
            if blocked(0, -1) and blocked(0, 0) and blocked(0, 1) and not blocked(-2, 0) and not blocked(5, 0) then
                return column, row
            end
        end
    end
end
local column, row = find_wall()
place("Ann", "village", column - 2, row)
tap(cell(column + 5, row))
wait(1200)
screenshot("obstacle")
wait_until(function()
    local me = role()
    return me.column == column + 5 and me.row == row and not me.busy
end, 20000, "the far side of the obstacle")

place("Ann", "village", 88, 50)
expect(travel("forest", 12, 40))
wait_at("forest", 12, 40, 20000)
screenshot("forest")
place("Ann", "village", 10, 10)

local other = bot_enter("Bob", {job = 2, gender = 2})
wait_until(function() return role(other) end, nil, "the second player")
server("place", "Bob", "village", 12, 13)
wait(200)
bot_step("Bob", 13, 13)
wait_until(function() return role(other).column == 13 end, nil, "the second player's step")
tap(cell(8, 12))
wait_at("village", 8, 12)
expect(bot_received("Bob", "MoveNtf") > 0, "the second player to see the first walk")
screenshot("two-players")
bot_leave("Bob")

for round, lose_link in ipairs{server_drop, server_silence} do
    tap(cell(8, 16))
    wait(200)
    lose_link()
    wait_until(function() return server_received("ReLoginReq") == round end, 20000, "a relogin")
    wait(1000)
    tap(cell(10, 10 + round))
    wait_at("village", 10, 10 + round)
    wait(200)
    expect_equal(server("where", "Ann"), "village 10 " .. 10 + round, "the server's place")
end
