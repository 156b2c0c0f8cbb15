-- In place of the login form, when a platform has vouched for the player.

LoginScreens.AutoLoginPanel(LoginScreens.Open(Login.Title), true)
