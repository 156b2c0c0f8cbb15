-- Removes the second password.

Lock.Dialog("Remove the password", { { "Password", "EditPassword" } })
