-- Waiting, checking and gestures, for every scenario. Times are in milliseconds of the client's clock.

local DEFAULT_LIMIT = 10000
-- On the wall clock, with a server of its own, a busy machine takes longer than any limit of the stepped clock: a wait
-- then gives up only after a minute, which is a hang.
local HANGING_LIMIT = 60000
local DRAG_MOVES = 10

function wait(milliseconds)
    local deadline = now() + milliseconds
    while now() < deadline do
        frames(1)
    end
end

-- Runs frames until the condition gives a true value or `clock` passes `limit`; errors at the level of the waiter's
-- caller.
local function wait_by(clock, limit, condition, what, clock_name)
    local deadline = clock() + limit
    while true do
        local value = condition()
        if value then
            return value
        end
        if clock() >= deadline then
            error(string.format("waited %d ms%s in vain for %s", limit, clock_name, what or "a condition"), 3)
        end
        frames(1)
    end
end

-- Runs frames until the condition gives a true value, and returns that value.
function wait_until(condition, limit, what)
    limit = limit or DEFAULT_LIMIT
    if on_wall_clock() then
        limit = math.max(limit, HANGING_LIMIT)
    end
    local value = wait_by(now, limit, condition, what, "")
    return value
end

-- Runs frames until the condition gives a true value, for work that runs on the wall clock beside the game (a web
-- transfer, the voice worker, the sound device): a busy machine or disk can take more frames than any limit of the
-- stepped clock, so it gives up only after a minute of the wall clock, which only a hang takes.
function wait_for_work(condition, what)
    local value = wait_by(sound_clock, HANGING_LIMIT, condition, what, " of the wall clock")
    return value
end

function expect(value, what)
    if not value then
        error("expected " .. (what or "a true value"), 2)
    end
    return value
end

function expect_equal(actual, expected, what)
    if actual ~= expected then
        error(string.format("%s is %q, not %q", what or "the value", tostring(actual), tostring(expected)), 2)
    end
end

-- The action must log an error that contains the text.
function expect_error(text, action)
    allow_errors(text)
    action()
    expect(end_allowed_errors() > 0, "an error with " .. text)
end

function is_shown(path)
    local found = control(path)
    return found ~= nil and found.shown
end

function text_of(path)
    return expect(control(path), "a control " .. path).text
end

-- Until the control is shown and has finished opening.
function wait_for(path, limit)
    return wait_until(function()
        local found = control(path)
        return found and found.settled and found
    end, limit, path)
end

function wait_gone(path, limit)
    wait_until(function() return not is_shown(path) end, limit, path .. " to go")
end

function wait_for_text(text, limit)
    return wait_until(function() return find_text(text) end, limit, 'the text "' .. text .. '"')
end

-- Whether the screen shows the text, which the lines over the world may lay out in rows, one under the other, each cut
-- at a blank, when it is wider than their room.
function system_line_shown(text)
    local rest = text
    while rest ~= "" do
        local row
        for cut = #rest, 1, -1 do
            if (cut == #rest or rest:sub(cut + 1, cut + 1) == " ") and find_text(rest:sub(1, cut)) then
                row = cut
                break
            end
        end
        if not row then
            return false
        end
        rest = (rest:sub(row + 1):gsub("^ +", ""))
    end
    return true
end

function wait_for_system_line(text, limit)
    return wait_until(function() return system_line_shown(text) end, limit, 'the system line "' .. text .. '"')
end

-- The caption keeps at least `margin` (10) pixels clear on either side within the 6 pixels of ornament at the ends of
-- a button's picture.
function expect_caption_fits(path, caption, margin)
    local label, button = wait_for_text(caption), wait_for(path)
    local spare = (button.width - label.width) / 2
    expect(spare >= 6 + (margin or 10), string.format('"%s" in %s leaves %g px on each side', caption, path, spare))
end

-- A target is a control's path, or a table with x and y.
local function point_of(target)
    return type(target) == "table" and target or wait_for(target)
end

-- tap("Window/Button"), tap(x, y) or tap{x = 1, y = 2}
function tap(target, y)
    hold(y and {x = target, y = y} or target, 0)
end

function tap_text(text)
    tap(wait_for_text(text))
end

-- A quick mouse click, as tap takes its target: the press and the release reach the client in the same frame.
function click(target, y)
    local point = point_of(y and {x = target, y = y} or target)
    mouse_click(point.x, point.y)
end

-- The mouse's right button, as tap takes its target.
function right_tap(target, y)
    local point = point_of(y and {x = target, y = y} or target)
    right_down(point.x, point.y)
    right_up(point.x, point.y)
end

function right_tap_text(text)
    right_tap(wait_for_text(text))
end

function hold(target, milliseconds)
    local point = point_of(target)
    touch_down(point.x, point.y)
    wait(milliseconds)
    touch_up(point.x, point.y)
end

function drag(from, to)
    from, to = point_of(from), point_of(to)
    touch_down(from.x, from.y)
    for i = 1, DRAG_MOVES do
        touch_move(from.x + (to.x - from.x) * i / DRAG_MOVES, from.y + (to.y - from.y) * i / DRAG_MOVES)
    end
    touch_up(to.x, to.y)
end

-- Replaces the content of an edit field, as a player would.
function fill(path, text)
    tap(path)
    for _ = 1, #text_of(path) do
        press("Backspace")
    end
    type_text(text)
end
