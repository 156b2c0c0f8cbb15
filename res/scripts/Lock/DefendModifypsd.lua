-- Changes the second password.

Lock.Dialog("Change the password", {
    { "PasswordO", "EditPasswordO" }, { "Password", "EditPassword" }, { "PasswordC", "EditPasswordC" },
})
