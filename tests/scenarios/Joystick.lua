-- Walking and running by joystick: fixed, floating, and two at once.

local FIXED_OPTION, TWO_OPTION = 20, 22
local X, Y = 140, 560

quick_enter{name = "Ann"}
server("clear_monsters", "village")

-- Holds the joystick for a second, and gives how many cells the player went across and down.
local function push(x, y, right, down, shot)
    place("Ann", "village", 30, 30)
    touch_down(x, y)
    wait(250)
    touch_move(x + right, y + down)
    wait(1000)
    if shot then
        screenshot(shot)
    end
    touch_up(x + right, y + down)
    wait(1000)
    local stopped = role()
    wait(1000)
    expect_equal(role().column .. "," .. role().row, stopped.column .. "," .. stopped.row, "the cell after the release")
    return stopped.column - 30, stopped.row - 30
end

expect_equal(push(X, Y, 9, 0), 0, "the way of a push of 9 pixels")
local walked, sideways = push(X, Y, 99, 0)
expect(walked > 0 and sideways == 0, "a walk to the right")
expect(push(X, Y, 100, 0) > walked, "a run to go further than a walk")
local across, down = push(X, Y, -105, -105, "running")
expect(across < 0 and down == across, "a run up and to the left")

-- A floating joystick is centred where the finger lands, and waits before it follows.
set_option(FIXED_OPTION, false)
expect(not is_shown("RockerWnd/Control"), "no knob at rest")
across, down = push(40, 480, 0, 50, "floating")
expect(across == 0 and down > 0, "a walk downwards")
local steps = server_received("MoveReq")
touch_down(40, 480)
touch_move(140, 480)
wait(500)
touch_up(140, 480)
expect_equal(server_received("MoveReq"), steps, "the steps after a hasty push")

-- Of two joysticks, the one in the corner always runs and the other always walks.
set_option(TWO_OPTION, true)
expect(push(95, 556, 40, 0) > walked, "the first joystick to run")
expect_equal(push(280, 610, 120, 0), walked, "the way of the second joystick")
screenshot("two")
