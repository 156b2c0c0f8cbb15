-- The options of the quest windows, and the menu button of the log.

Import("Hud")

-- The tracker also lists the main-line quest on offer, and asks the server for one when it knows of none.
LuaGlobal.TaskWindow_AutoQueryTask = 1

Hud.AddMenuButton {
    "Quests", text = "Quests", icon = HudIcon.scroll, order = 20,
    onTap = function()
        UI:Lua_OpenGameFormDlg("任务面板", -1, -1)
    end,
}

Quests = {}

--- An item cell for the reward rows, whose cells stand 40 pixels apart.
function Quests.SmallCell(parent, spec)
    spec.image, spec.size = QuestArt.Cell, 38
    local cell = parent:Slot(spec)
    GUI:ItemCtrlSetIconSize(cell.handle, 32, 32)
    UI:Lua_RDItemCtrlShowQualityBG(cell.handle, false) -- that picture fits only a full-size cell
    return cell
end
