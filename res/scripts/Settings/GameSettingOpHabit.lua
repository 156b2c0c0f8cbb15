local page = Settings.Page()
local left, top = Settings.Left, Settings.Top

-- The head-up display is built from the basic setting, so both boxes set their switch there as well.

local function SetJoystickFixed(_, fixed)
    CL:SetBasicSetting(Settings.Switch.fixedJoystick, fixed)
    local two = page:Find("parent,GameSettingBasic,Check" .. Settings.Switch.twoJoysticks)
    if two and not fixed then
        GUI:CheckBoxSetCheck(two.handle, false)
    end
end

local function SetGridSkillBar(_, grid)
    CL:SetBasicSetting(Settings.Switch.gridSkillBar, grid)
end

page:Heading { text = "Joystick", x = left, right = left, y = top }
page:Check { "CheckRockerType", text = "Fixed in its place", x = left, y = top + 50, onChange = SetJoystickFixed }
local ROWS = {
    { "SlideRockerPosX", field = "EditRockerPosX", text = "From the left edge" },
    { "SlideRockerPosY", field = "EditRockerPosY", text = "From the bottom edge" },
    { "SlideRocker", field = "EditRocker", text = "Delay when it floats (ms)", typed = true },
}
for index, row in ipairs(ROWS) do
    row.x, row.y, row.indent = left, top + 46 + index * 60, 280
    Settings.SliderRow(page, row)
end

page:Heading { text = "Skill bar", x = left, right = left, y = top + 310 }
page:Check { "CheckSkillBarType", text = "Skills in a grid", x = left, y = top + 360, onChange = SetGridSkillBar }
