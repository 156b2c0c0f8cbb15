-- What the account windows share: a panel over the login screen, labelled fields with their hints, and the lines
-- that the windows show at the top of the screen.

Import("WidgetControls")
Import("LoginScreens")

AccountScreens = {}

local LABEL_W = 150
local FIELD_W = 300
local ROW = 58

--- The running script's window over the whole screen, with the panel `name` in its middle. A window that stands alone
--- is on the title's backdrop; one over the world darkens it; one over the login screens stands on their backdrop,
--- darkened, so that none of the window beneath peeks out around the smaller panel.
function AccountScreens.Open(name, title, h, alone)
    local screen
    if alone then
        screen = LoginScreens.Open(Login.Title)
    else
        local overWorld = Widgets.Screen():Find("GameMainInterface") ~= nil
        screen = overWorld and Widgets.Root {} or LoginScreens.Open(Login.Title)
        screen:Image { image = Skin.Veil, x = 0, y = 0, w = screen.w, h = screen.h }
    end
    AccountScreens.tallest = math.max(AccountScreens.tallest or 0, h)
    local panel = screen:Group { name, x = "center", y = "center", w = 560, h = h, solid = true }
    panel:Frame { skin = Skin.Panel }
    panel:Heading { text = title, x = "center", y = 22 }
    return panel
end

--- The next row of a form: a label, the edit `name` and, over it, the hint `hint` that the class hides once it is
--- tapped. Gives the edit.
function AccountScreens.Field(panel, row, spec)
    local y = 78 + (row - 1) * ROW
    panel:Label { text = spec.label, x = 40, y = y, w = LABEL_W, h = 42 }
    local edit = panel:Edit {
        spec[1], x = 40 + LABEL_W, y = y, w = spec.w or FIELD_W, password = spec.password, number = spec.number,
        max = spec.max,
    }
    if spec.hint then
        local hint = panel:Label { spec[1] .. "Hint", text = spec.hint, x = 52 + LABEL_W, y = y, w = (spec.w or FIELD_W) - 24, h = 42, color = Widgets.Color.muted }
        AccountScreens.Hint(panel, edit, hint)
    end
    return edit
end

local hints = {}

--- Keeps the hint hidden while the edit holds text, whoever put it there.
function AccountScreens.Hint(panel, edit, hint)
    hints[#hints + 1] = { edit = edit, hint = hint }
    GUI:WndAddTimer(panel.handle, 7, 100, "AccountScreens.SyncHints")
end

function AccountScreens.SyncHints()
    local open = {}
    for _, pair in ipairs(hints) do
        if pair.edit:IsOpen() then
            open[#open + 1] = pair
            if pair.edit:GetText() ~= "" then
                pair.hint:Show(false)
            end
        end
    end
    hints = open
end

--- The rows of buttons at the foot of a panel.
function AccountScreens.Buttons(panel, buttons)
    local spacing = panel.w / (#buttons + 1)
    for index, spec in ipairs(buttons) do
        spec.x = math.floor(spacing * index - 70)
        spec.bottom = spec.bottom or 26
        -- The last one answers the form, and Enter presses it.
        spec.default = index == #buttons and spec.style ~= "secondary"
        panel:Button(spec)
    end
end

local CODE_REST_MS = 60000
local REST_TIMER = 8
local resting = {}

local function RestCaption(ms)
    return string.format("Wait %d s", math.ceil(ms / 1000))
end

--- The button that asks for a text message with a code. Once the class has sent the request (it sets the button's
--- "code" property to "1"), the button rests for a minute and counts it down: quick taps send one text, and the code
--- in it stays the one that counts. When the service refuses the request (the class sets "code" to "0"), the rest ends.
function AccountScreens.CodeButton(panel, spec)
    local button = panel:Button(spec)
    -- On the release, which the class hears first, and not on the tap, which comes before it.
    button:On(Widgets.Event.release, function(self)
        if GUI:WndGetProperty(self.handle, "code") ~= "1" then
            return
        end
        resting[self.handle] = { button = self, left = CODE_REST_MS, caption = spec.text }
        self:Enable(false)
        self:SetText(RestCaption(CODE_REST_MS))
        -- On the panel: a disabled button's own timers stand still.
        GUI:WndAddTimer(panel.handle, REST_TIMER, 250, "AccountScreens.Rest")
    end)
    return button
end

function AccountScreens.Rest(panel, _, interval, now)
    if next(resting) == nil then
        return GUI:WndDelTimer(panel, REST_TIMER)
    end
    for handle, rest in pairs(resting) do
        rest.left = rest.left - (rest.last and now - rest.last or interval)
        rest.last = now
        if not rest.button:IsOpen() then
            resting[handle] = nil
        elseif rest.left > 0 and GUI:WndGetProperty(handle, "code") ~= "0" then
            rest.button:SetText(RestCaption(rest.left))
        else
            resting[handle] = nil
            rest.button:SetText(rest.caption)
            rest.button:Enable(true)
        end
    end
end

local PROMPT = "AccountPrompt"
local PROMPT_H, PROMPT_GAP = 48, 8

--- A line at the top of the screen for three seconds, above every form, which stands centred. The classes call it with
--- UTF-8 texts.
function win_msg_up(text)
    local screen = Widgets.Screen()
    local old = screen:Find(PROMPT)
    if old then
        old:Close()
    end
    local handle = GUI:WndCreateGUIItem(0, PROMPT, 0, 0, 0, 2000)
    GUI:WndSetCanRevMsg(handle, false)
    local above = math.floor((screen.h - (AccountScreens.tallest or 0)) / 2) - PROMPT_H - PROMPT_GAP
    local line = screen:Adopt(handle, { x = "center", y = math.max(PROMPT_GAP, math.min(60, above)) }, 720, PROMPT_H)
    line:Frame { skin = Skin.Panel }
    line:Label { "Text", text = text, x = 16, right = 16, y = 0, h = PROMPT_H, align = "center", color = Widgets.Color.heading }
    GUI:WndAddTimer(line.handle, 1, 3000, "AccountScreens.ClosePrompt")
end

function AccountScreens.ClosePrompt()
    local line = Widgets.Screen():Find(PROMPT)
    if line then
        line:Close()
    end
end


