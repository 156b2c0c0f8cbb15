-- The attack button in the corner, a wheel of two pages of four cells around it, and the switches around that.

local bar = SkillBar.Root()
local Center = SkillBar.Center

local ATTACK_X, ATTACK_Y = bar.w - 82, bar.h - 88
local WHEEL_RADIUS, FIRST_ANGLE, STEP_ANGLE, PAGE_ANGLE = 232, 14, 21.3, 90

local function Picture(name, image, x, y, z)
    local picture = Center(bar:Image { name, image = image }, x, y)
    GUI:ImageSetDrawCenter(picture.handle, true)
    GUI:SetLocalZOrder(picture.handle, z)
    return picture
end

-- The wheel turns about its origin, the screen's corner. Its second page waits below the screen.
local wheel = bar:Group { "SkillBarWnd", x = bar.w, y = bar.h }
GUI:WndSetUserData(wheel.handle, WHEEL_RADIUS + SkillBar.CellSize / 2, 0)
GUI:WndSetUserData(wheel.handle, PAGE_ANGLE * 100, 1)
for slot = 1, 9 do
    local page, angle = math.floor((slot - 1) / 4), FIRST_ANGLE + (slot - 1) % 4 * STEP_ANGLE
    local x, y = SkillBar.OnArc(WHEEL_RADIUS, angle - page * PAGE_ANGLE)
    SkillBar.Cell(wheel, slot, x, y, page > 0 and "title" or nil) -- the bar halves the later pages' tips

    -- The bar sets a count's x; its y is that of the cell in view.
    local _, shownY = SkillBar.OnArc(WHEEL_RADIUS, angle, bar.w, bar.h)
    local count = bar:Label { "Edit" .. slot, font = "small", align = "center", y = shownY + 22, w = 40, h = 18 }
    GUI:SetLocalZOrder(count.handle, 2)
end
Picture("UpImg", SkillArt.Up, bar.w - 16, bar.h - 176, 1)

Picture("bg0", SkillArt.Attack, ATTACK_X, ATTACK_Y, 1)
local attack = Center(bar:Slot { "Skill0", image = 0, size = 120 }, ATTACK_X, ATTACK_Y)
GUI:ItemCtrlSetIconSize(attack.handle, 72, 72)
local sword = Picture("SkillDefaultImg", SkillArt.Sword, ATTACK_X, ATTACK_Y, 101)
GUI:ImageSetTransfrom(sword.handle, 14143, 14143, 0)

-- For swipes: players lie up and to the right, monsters down and to the left.
for kind, side in pairs { Player = 1, Monster = -1 } do
    local x, y = ATTACK_X + 52 * side, ATTACK_Y - 52 * side
    Picture(kind .. "FlashImg", SkillArt.Flash, x, y, 2)
    Picture(kind .. "WordImg", SkillArt[kind .. "Mark"], x, y, 101)
end

local BUTTON_ANGLES = { 9.5, 22.5, 69.5, 82.5 }
SkillBar.AddButtons(bar, function(index)
    return SkillBar.OnArc(SkillBar.OuterRadius, BUTTON_ANGLES[index], bar.w, bar.h)
end)

local SECOND_BAR_ANGLES = { 38, 54 }
function SkillBar.PlaceOfSecond(index)
    return SkillBar.OnArc(SkillBar.OuterRadius + 4, SECOND_BAR_ANGLES[index], bar.w, bar.h)
end
