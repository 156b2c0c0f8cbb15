-- The VIP panel's button on the main bar, its options, and the tips of its level and privileges.

Import("Hud")
Import("TipLayout")
Import("Widgets")

LuaGlobal.VIPPanelDescription = "Buy a VIP level to use every privilege up to that level, or buy single privileges."
LuaGlobal.VIPFilterLevelLower = true

Hud.AddMenuButton { "VipBtn", text = "VIP", icon = HudIcon.crown, order = 55, onTap = function()
    CL:OnVIPWindow()
end }

local Color = Widgets.Color
local WIDTH = 320

local function Tip(lines)
    return TipLayout.Lines(WIDTH, lines)
end

--- Days, hours and minutes, or "none".
local function Duration(seconds)
    seconds = tonumber(seconds) or -1
    if seconds < 0 then
        return "none"
    end
    local days, hours = math.floor(seconds / 86400), math.floor(seconds % 86400 / 3600)
    return string.format("%dd %dh %dm", days, hours, math.floor(seconds % 3600 / 60))
end

function tipLayoutFunctionVipLevel()
    return Tip {
        { "VIP level " .. (TipParam.level or "0"), Color.gold },
        { "Time left: " .. Duration(TipParam.time), Color.muted },
    }
end

function tipLayoutFunctionVipAction()
    local active = TipParam.active == "已激活"
    local lines = {
        { TipParam.name or "", Color.gold },
        { TipParam.desc or "" },
        { "From VIP level " .. (TipParam.level or "0"), Color.muted },
        { active and "Active" or "Not active", active and Color.good or Color.bad },
    }
    if active then
        lines[#lines + 1] = { "Time left: " .. Duration(TipParam.leavetime), Color.muted }
    else
        lines[#lines + 1] = { "Price: " .. (TipParam.price or "0") .. " ingots for " .. (TipParam.time or "0") .. " days" }
    end
    return Tip(lines)
end
