-- Shown while a Wi-Fi channel's login is under way.

LoginScreens.AutoLoginPanel(LoginScreens.Open(Login.Title), true):Find("Text1"):Show(false)
