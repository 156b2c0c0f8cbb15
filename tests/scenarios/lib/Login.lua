-- The road into the world as a player walks it, through the windows. `quick_enter` goes past them.

-- The practice accounts' passwords never reach the client's log, in any scenario.
for _, password in ipairs { "secret123", "alice123", "bob12345" } do
    forbid_in_log(password)
end

-- From the title screen, which moves on by itself when the account is known.
function open_login_window()
    if is_shown("ServerSelect/AccountLogin") then
        tap("ServerSelect/AccountLogin")
    end
    wait_for("LoginGUI/Confirm")
end

function submit_login(account, password)
    fill("LoginGUI/LoginName", account)
    fill("LoginGUI/LoginPassWord", password)
    tap("LoginGUI/Confirm")
end

function wait_for_roles()
    wait_for("SelectRole")
    wait_gone("SelectRole/ProgressBarBox")
end

-- log_in{account, password} ends at the role selection. Every field is optional.
function log_in(who)
    who = who or {}
    open_login_window()
    submit_login(who.account or "tester", who.password or "secret123")
    wait_for_roles()
end

-- The slot (from 0) of the role with that name; without a name, the first free one.
function role_slot(name)
    for slot = 0, 2 do
        if text_of("SelectRole/PlayerName" .. slot) == (name or "") then
            return slot
        end
    end
end

-- create_role{name, job, gender} begins and ends at the role selection.
function create_role(role)
    tap("SelectRole/RoleCreateButton" .. expect(role_slot(), "a free slot"))
    tap("CreateRole/RoleCreate" .. (role.job or 1) - 1)
    tap(role.gender == 2 and "CreateRole/ButtonFemale" or "CreateRole/ButtonMale")
    fill("CreateRole/RoleName", role.name)
    tap("CreateRole/Create")
    wait_for_roles()
end

-- enter_world{name, job, gender, account, password} creates the role if need be. Every field is optional.
function enter_world(role)
    role = role or {}
    role.name = role.name or "Hero"
    if not is_shown("SelectRole") then
        log_in(role)
    end
    if not role_slot(role.name) then
        create_role(role)
    end
    tap("SelectRole/RoleButton" .. expect(role_slot(role.name), "the role " .. role.name))
    tap("SelectRole/EnterGame")
    wait_gone("SelectRole")
    wait(500) -- the map and the player arrive
end
