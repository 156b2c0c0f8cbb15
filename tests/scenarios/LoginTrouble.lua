-- A server that is down, a wrong password, the ways back and a kick: each leaves a way forward.

local BAD_GATE_LIMIT = 8000

server_stop()
tap("ServerSelect/AccountLogin")
wait_for_text("cannot be reached", BAD_GATE_LIMIT)
screenshot("1-down")
tap("NetMessageBox/MessageBox_OK")
wait_for_text("cannot be reached", BAD_GATE_LIMIT)
tap("NetMessageBox/MessageBox_Cancle")
wait(500)
expect(not is_shown("NetMessageBox"), "the title screen to be free again")

server_start()
open_login_window()
submit_login("", "secret123")
wait_for_text("enter your account name")
tap("MessageBox/MessageBox_OK")

submit_login("tester", "wrong")
wait_for_text("Wrong account name or password")
screenshot("2-wrong-password")
-- The notice stands over the form, which shows around it, darkened.
expect(control("MessageBox").width <= 600, "the box to leave the form and the logo in view")
tap("MessageBox/MessageBox_OK")
expect_equal(text_of("LoginGUI/LoginName"), "tester")
submit_login("tester", "secret123")
wait_for_roles()

-- Every way back, and forth again.
tap("SelectRole/RoleCreateButton1")
tap("CreateRole/Back")
tap("LoginGUI/Back")
wait_for("ServerSelect/AccountLogin")
wait(1000)
expect(not is_shown("LoginGUI"), "only the first title screen to move on by itself")
enter_world()

eval("CL:DoChangeAccount()")
wait_for("ServerSelect/AccountLogin")
enter_world { name = "Ann", account = "alice", password = "alice123" }
wait_for_text("Ann")

server("kick", "alice")
tap("MessageBox/MessageBox_OK")
tap("ServerSelect/QuitGame")
wait_for_text("Leaving the game")
wait_until(is_quitting, 3000, "the client to end")
