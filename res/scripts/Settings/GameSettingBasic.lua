local page = Settings.Page()
local left, right, top = Settings.Left, 440, Settings.Top

-- By the number of the switch. The last shows only where the server allows it.
local SWITCHES = {
    { 23, "Show the health of monsters" },
    { 21, "Hide hats" },
    { 5, "Show system lines in the chat" },
    { 6, "Warn of worn-out equipment" },
    { 9, "Compare items with those worn" },
    { 14, "Stack new items" },
    { 4, "A second tap attacks a player" },
    { Settings.Switch.twoJoysticks, "Two joysticks (when fixed)" },
    { 16, "Use warrior skills by themselves" },
}

--- Only a joystick that stays in its place can have a second one beside it.
local function MayHaveTwoJoysticks()
    local fixed = page:Find("parent,GameSettingOpHabit,CheckRockerType")
    return not fixed or GUI:CheckBoxGetCheck(fixed.handle)
end

page:Heading { text = "Game", x = left, y = top, w = 360 }
for index, switch in ipairs(SWITCHES) do
    page:Check {
        "Check" .. switch[1], text = switch[2], x = left, y = top + 46 + (index - 1) * 50,
        onChange = function(check, on)
            if on and switch[1] == Settings.Switch.twoJoysticks and not MayHaveTwoJoysticks() then
                check:SetChecked(false)
            else
                CL:SetBasicSetting(switch[1], on)
            end
        end,
    }
end

page:Heading { text = "Sound", x = right, y = top, w = 500 }
page:Check {
    "Sound", text = "Sound on", x = right, y = top + 46,
    onChange = function()
        CL:OnSoundMute(0)
    end,
}
Settings.SliderRow(page, { "SlideScale2", field = "EditScale2", typed = true, text = "Music", x = right, y = top + 96, indent = 110 })
Settings.SliderRow(page, { "SlideScale3", field = "EditScale3", typed = true, text = "Effects", x = right, y = top + 152, indent = 110 })

page:Heading { text = "View", x = right, y = top + 226, w = 500 }
page:Label { text = "Zoom", x = right, y = top + 281, w = 100 }
page:Edit { "EditScale", number = true, max = 3, align = "center", x = right + 110, y = top + 274, w = 76 }
page:Label { text = "percent, from 100 to 200", color = Widgets.Color.muted, x = right + 200, y = top + 281, w = 280 }

-- Shown only for a platform account.
page:Label { "PlatFormDesc", text = "Account:", x = right, y = top + 440, w = 90 }
page:Label { "PlatFormID", font = "small", x = right + 90, y = top + 440, w = 300 }
page:Button { "CopyInfoButton", text = "Copy", size = "small", style = "secondary", x = right + 400, y = top + 434 }

-- Takes effect with the background downloads.
page:Check { "Check25", text = "Download without Wi-Fi", x = right, y = top + 330,
    onChange = function(_, on)
        CL:SetBasicSetting(25, on)
    end,
}
-- The server opens the panel of the account's second password.
page:Button { "AccountLock", text = "Role lock", style = "secondary", x = right, y = top + 382,
    onTap = function()
        UI:Lua_SubmitForm("AccountSecurity", "main", "")
    end,
}
