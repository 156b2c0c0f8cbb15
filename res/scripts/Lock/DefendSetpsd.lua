-- Sets the second password.

Lock.Dialog("Set a password", { { "Password", "EditPassword" }, { "PasswordC", "EditPasswordC" } })
