-- What the scripts of the skill bars and the joysticks share, and their options.

-- Targets are picked with two buttons; 0 would pick them with a swipe on the attack button.
LuaGlobal.TargetSelectType = 1
-- The player's options choose between the wheel and the grid, and between a fixed and a floating joystick.
LuaGlobal.UseNewSkillBarType = true
LuaGlobal.ShowRockerFixed = true
LuaGlobal.ShowBrokenEquipTip = true

SkillBar = {
    CellSize = 80,
    --- How far the buttons around the cells lie from the screen's corner.
    OuterRadius = 314,
}

local ICON_SIZE = 56
local SKILL_PAGE = 3
local LIFT = 90 -- the main interface moves the bar up by this much

--- The main bar's window, which covers the screen.
function SkillBar.Root()
    local bar = Widgets.Root { y = LIFT }
    GUI:WndSetUserData(bar.handle, SKILL_PAGE, 0)
    return bar
end

function SkillBar.SecondRoot()
    local bar = Widgets.Root {}
    Hud.PassTouches(bar)
    GUI:WndSetUserData(bar.handle, SKILL_PAGE, 0)
    return bar
end

--- The point at a distance from a corner that lies at the bottom right of it; 0 degrees is to the left, 90 above.
function SkillBar.OnArc(radius, degrees, cornerX, cornerY)
    local angle = math.rad(degrees)
    return math.floor((cornerX or 0) - radius * math.cos(angle)), math.floor((cornerY or 0) - radius * math.sin(angle))
end

function SkillBar.Center(widget, x, y)
    return widget:Move(x - math.floor(widget.w / 2), y - math.floor(widget.h / 2))
end

--- The round cell of a slot, with its middle at that point.
function SkillBar.Cell(parent, slot, x, y, tipFont)
    local cell = parent:Slot { "Skill" .. slot, image = SkillArt.Cell, size = SkillBar.CellSize, param = slot }
    GUI:ItemCtrlSetIconSize(cell.handle, ICON_SIZE, ICON_SIZE)
    GUI:ItemCtrlSetFrontImageID(cell.handle, SkillArt.Rim)
    local tip = cell:Label { "SwitchTip", font = tipFont or "small", color = Widgets.Color.bad, x = 19, y = 28, w = 90 }
    GUI:SetLocalZOrder(tip.handle, 103)
    return SkillBar.Center(cell, x, y)
end

--- The buttons beside the cells. `place(index)` gives the middle of each.
function SkillBar.AddButtons(bar, place)
    SkillBar.Center(bar:Button { "BtnMonster1", image = SkillArt.Monster }, place(1))
    SkillBar.Center(bar:Button { "BtnPlayer1", image = SkillArt.Player }, place(2))
    SkillBar.Center(bar:Check { "PickUpItem", image = SkillArt.Loot }, place(3))
    SkillBar.Center(bar:Button { "AutoFightImage", image = SkillArt.Auto }, place(4))
    bar:Label {
        "PrepareSkillHint", align = "center", color = Widgets.Color.gold, x = "center", bottom = 200, w = 520,
        visible = false,
    }
end

--- Called by the bar with 1 when there is no player to pick, and with 2 when there is no monster.
function SkillBar.TipNoPlayerOrMonster(kind)
    CL:AddSystemMessage(kind == 1 and "No player is near." or "No monster is near.", Widgets.Color.gold, "", 0, "", 0)
end

Rocker = {}

--- The four pictures of a joystick; its class places them. The resting one does not shrink with the others.
function Rocker.Build(restingImage)
    local rocker = Widgets.Root {}
    GUI:WndSetUserData(rocker.handle, 1, 6) -- smaller and paler at rest
    rocker:Image { "Default", image = restingImage }
    rocker:Image { "ControlBg" }
    rocker:Image { "TextImage" }
    rocker:Image { "Control", image = SkillArt.Knob }
    return rocker
end
