-- Unlocks the role with the second password.

Lock.Dialog("Unlock", { { "Password", "EditPassword" } })
