-- A new role's job, gender and name. The class keeps the choices; the script shows them.

local PRESS_EVENT = 1001
local MALE, FEMALE = 1, 2

local screen = LoginScreens.OpenHall("Create a character")
local middle, center = screen.h / 2, screen.w / 2
local cards, genders = {}, {}
local shownJob

screen:Frame { skin = Skin.Shade, x = "center", y = middle + 170, w = 860, h = 44 }
local description = screen:Label { x = "center", y = middle + 170, w = 860, h = 44, align = "center" }

local function ShowJob(chosen)
    shownJob = chosen
    for job, card in ipairs(cards) do
        card.mark:Show(job == chosen)
    end
    description:SetText(LoginScreens.Jobs[chosen].text)
end

local function ShowGender(chosen)
    for job, card in ipairs(cards) do
        card.portrait:SetImage(LoginScreens.Portrait(job, chosen))
    end
    for gender, button in ipairs(genders) do
        GUI:ButtonSetIsActivePageBtn(button.handle, gender == chosen)
    end
end

for job, about in ipairs(LoginScreens.Jobs) do
    local slot = job - 1
    local x, y = LoginScreens.CardPlace(screen, slot)
    local function Choose()
        ShowJob(job)
    end
    local portrait = screen:Button { "RoleCreate" .. slot, image = Login.Portraits, x = x, y = y, param = slot, onTap = Choose }
    local plate = screen:Group { "RoleTextBG" .. slot, x = x, y = y + 346, w = 260, h = 52, solid = true, param = slot }
    plate:On(PRESS_EVENT, Choose):Frame { skin = Skin.Card }
    plate:Image { image = about.glyph, x = 28, y = "center", w = 36, h = 36 }
    plate:Label { "Text", text = about.name, w = 260, h = 52, align = "center", font = "large", color = Widgets.Color.heading, param = slot }
    local mark = screen:Frame { skin = Skin.Selection, x = x - 10, y = y - 10, w = 280, h = 418 }
    cards[job] = { portrait = portrait, mark = mark }
end

local row = middle + 252
for gender, button in ipairs { { "ButtonMale", "Male" }, { "ButtonFemale", "Female" } } do
    genders[gender] = screen:Button {
        button[1], text = button[2], image = Skin.Tab, x = center - 430 + (gender - 1) * 132, y = row - 2,
        onTap = function() ShowGender(gender) end,
    }
end
local name = screen:Edit { "RoleName", x = center - 130, y = row, w = 260 }
-- The field takes no more than a name may hold, and drops any other character: this says which.
screen:Label {
    "RoleNameHint", text = "Letters, digits and Chinese: up to 14 letters or 7 Chinese", x = center - 260, y = row + 46,
    w = 520, h = 24, align = "center", font = "small", color = Widgets.Color.muted,
}
screen:Button { "Randombutton", image = Skin.Refresh, x = center + 138, y = row - 1 }
-- The role selection chooses the role made here, by the name asked for.
local function KeepName() LoginScreens.newestRole = name:GetText() end
local create = screen:Button {
    "Create", text = "Create", size = "large", x = center + 210, y = row - 11, onTap = KeepName,
}

local function StepJob(step)
    cards[(shownJob - 1 + step) % #cards + 1].portrait:Tap()
end

local keys = {
    Left = function() StepJob(-1) end,
    Right = function() StepJob(1) end,
    Up = function() genders[MALE]:Tap() end,
    Down = function() genders[FEMALE]:Tap() end,
    -- A simulated tap raises only the button's release, which the class takes, and not the tap above.
    Enter = function()
        KeepName()
        create:Tap()
    end,
}
screen:OnKeys(keys)
name:OnKeys(keys)

ShowJob(1)
ShowGender(MALE)
