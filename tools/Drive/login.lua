-- Tries any server: tarnix-drive --server HOST:PORT tools/Drive/login.lua
-- Logs in as tester, enters with the first role (making one if there is none), takes a step and stays five seconds.

log_in{account = "tester", password = "secret123"}
local name = text_of("SelectRole/PlayerName0")
enter_world{name = name ~= "" and name or "Tester"}
local start = wait_until(function()
    local me = role()
    return me and me.map ~= "" and me.column + me.row > 0 and me
end, nil, "the player to appear")

-- A neighbouring cell may be walled off, or a tap on it may hit somebody.
local function step(dx, dy)
    local target = cell(start.column + dx, start.row + dy)
    if target.blocked then
        return false
    end
    tap(target)
    wait(1500)
    return role().column ~= start.column or role().row ~= start.row
end
expect(step(1, 0) or step(0, 1) or step(-1, 0) or step(0, -1), "a step that the server does not refuse")

wait(5000)
expect(not is_shown("MessageBox") and not is_shown("NetMessageBox"), "the link to hold")
stop_client()
