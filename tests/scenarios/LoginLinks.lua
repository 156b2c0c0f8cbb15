-- The link as the world makes it: bytes that come one by one, a server that falls silent after its greeting, and a
-- server that starts afresh under a player in the world.

local SLOW = 30000

-- One byte every 20 ms: the login window opens long before the connection's key is in.
server_trickle(20)
open_login_window()
submit_login("tester", "secret123")
frames(2)
expect(not control("LoginGUI/Confirm").enabled, "Confirm to wait for the connection's key")
screenshot("1-waiting-for-the-key")
wait_for("SelectRole", SLOW)
server_trickle(0)
wait_for_roles()

-- A key that never comes ends the wait with the link's own message.
server_trickle(20)
tap("SelectRole/Back")
wait_for("LoginGUI/Confirm")
wait(1000) -- the greeting is in, the key is on its way
server_silence()
submit_login("tester", "secret123")
wait_for_text("connection to the server was lost", SLOW)
expect(not find_text("Wrong account name"), "no word of a wrong password")
screenshot("2-no-key")
server_trickle(0)
tap("MessageBox/MessageBox_OK")
-- The form that gave up is gone, and the title says nothing of a connection while none is made.
wait_for("ServerSelect/AccountLogin")
frames(2)
expect(not is_shown("LoginGUI"), "the form to be closed")
expect(not find_text("Connecting..."), "no word of a connection")
screenshot("3-title-again")
tap("ServerSelect/AccountLogin")
wait_gone("ServerSelect")

-- The server forgets everything while the player is in the world; after the relogin the player makes a role anew.
enter_world { name = "Garth" }
server_restart()
wait_for_text("could not be resumed", SLOW)
-- The box's OK logs in by itself, and says so.
expect(find_text("OK logs you"), "what OK does")
tap("MessageBox/MessageBox_OK")
wait_for("CreateRole", SLOW)
expect(not is_shown("SelectRole"), "the role creation, since the account has no role")
screenshot("4-role-gone")
fill("CreateRole/RoleName", "Garth")
tap("CreateRole/Create")
wait_for_roles()
expect(role_slot("Garth"), "the new role in the list")
