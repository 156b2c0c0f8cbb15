-- What the screens between the title and the world share.

Import("WidgetControls")

-- The role selection asks for the list itself, in order to hear the answer.
LuaGlobal.SelectRole_AutoGetList = false

LoginScreens = {
    Jobs = {
        { name = "Warrior", glyph = Glyph.swords, text = "First into every fight. Heavy armour, a sweeping blade and the most health." },
        { name = "Mage", glyph = Glyph.flame, text = "Burns and freezes foes from afar. Frail, unless behind a magic shield." },
        { name = "Taoist", glyph = Glyph.balance, text = "Wears foes down with talismans and venom, and heals friends in between." },
    },
    --- The name last typed into the role creation, so that the role selection can point at the newcomer.
    newestRole = nil,
}

local GENDERS = 2
local BUTTON_STATES = 4

--- A button picture. A job or gender that has none gets the nearest.
function LoginScreens.Portrait(job, gender)
    job, gender = math.max(1, math.min(job, #LoginScreens.Jobs)), gender == 1 and 0 or 1
    return Login.Portraits + ((job - 1) * GENDERS + gender) * BUTTON_STATES
end

--- The running script's window, over the whole screen and with a backdrop that covers any shape of screen.
function LoginScreens.Open(backdrop)
    local screen = Widgets.Root {}
    screen:Backdrop(backdrop)
    return screen
end

--- The same in the hall of the role screens, with a heading and the button "Back".
function LoginScreens.OpenHall(heading)
    -- The account windows' line at the top is about the login that led here: it would lie over this title.
    if AccountScreens then
        AccountScreens.ClosePrompt()
    end
    local screen = LoginScreens.Open(Login.Hall)
    screen:Image { image = Skin.TitleBar, x = "center", y = 20 }
    screen:Label { text = heading, x = "center", y = 20, w = 380, h = 48, align = "center", font = "large", color = Widgets.Color.heading }
    screen:Button { "Back", text = "Back", style = "secondary", x = 32, y = 18 }
    return screen
end

--- Where the portrait card of a slot (from 0) stands.
function LoginScreens.CardPlace(screen, slot)
    return screen.w / 2 - 130 + (slot - 1) * 300, screen.h / 2 - 252
end

--- The panel "AutoLoginWnd", which says who is being logged in.
function LoginScreens.AutoLoginPanel(screen, visible)
    local panel = screen:Group { "AutoLoginWnd", x = "center", y = screen.h / 2 - 20, w = 440, h = 230, solid = true, visible = visible }
    panel:Frame { skin = Skin.Panel }
    local function Line(name, y, text, font, color)
        panel:Label { name, text = text, x = 20, right = 20, y = y, align = "center", font = font, color = color }
    end
    Line("Text1", 30, "Welcome back", "system", Widgets.Color.muted)
    Line("LoginName", 66, "", "large", Widgets.Color.heading)
    Line("TickHint", 108, "Logging in...")
    return panel
end

--- A player who gives up on a dead server is told to wait for a new server list. These scripts have no source for one,
--- so the list stays as it is and the wait ends at once.
function LoginScreens.KeepServerList()
    local box = Widgets.Screen():Find("NetMessageBox")
    local ok = box and box:Find("MessageBox_OK")
    if ok and not GUI:WndGetVisible(ok.handle) then
        box:Close()
    end
end
