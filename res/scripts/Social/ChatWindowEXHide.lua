-- The latest chat lines, at the bottom of the screen.

local CLIP_CHILDREN = 0x40
local WIDTH = 440
local GAP = 8 -- to the joystick and to the skill bar
-- What lies beside the lines at the bottom of the screen, by paths from the main interface.
local NEIGHBOURS = {
    left = { "RockerWnd,ControlBg" },
    right = { "SkillBar,BtnMonster1", "SkillBar,BtnPlayer1", "SkillBar,Skill1", "SkillBar2,Skill20" },
}

local wnd = Widgets.Root { w = WIDTH, h = 110, x = "center", bottom = 16 }
local shade = wnd:Frame { skin = Skin.Shade }
local icon = wnd:Image {
    "ShowWndBtn",
    image = ChatArt.Open,
    right = 6,
    bottom = 6,
    onTap = function()
        ChatWindowEXHide_OnShowWndBtnUp()
    end,
}
-- The lines end where the button begins, so that a long one wraps before it rather than running under it.
local TEXT_RIGHT = icon.w + 2 * 6
local content = wnd:RichText { "ChatContentRE", x = 8, right = TEXT_RIGHT, y = 6, bottom = 4, gap = 4, links = true }
GUI:WndAddFlags(content.handle, CLIP_CHILDREN)
-- Not compact: a line names its sender as the chat window does, with the level and, on a private line, the
-- direction ("=>Wrenna", "<=Wrenna"), so that one line reads alike in both.

function SetChatWindowExChannelParam()
    GUI:RichEditSetCurFont(content.handle, "small")
    GUI:RichEditSetTextLeftBorder(content.handle, 0)
    Chat.ApplyColors("Lua_InitChannelExTextColor")
end

--- The shown neighbours that share the lines' rows, as screen rectangles.
local function Neighbours(paths)
    local found = {}
    for _, path in ipairs(paths) do
        local handle = GUI:WndFindWindow(0, "GameMainInterface," .. path)
        if handle ~= 0 and GUI:WndGetVisible(handle) then
            local widget = Widgets.Wrap(handle)
            GUI:WndGetScreenPos(handle)
            local x, y = LuaRet[1], LuaRet[2]
            if y < wnd.y + wnd.h and y + widget.h > wnd.y then
                found[#found + 1] = { x = x, w = widget.w }
            end
        end
    end
    return found
end

--- Keeps the lines in the middle of the screen where there is room, else between the joystick and the skill bar,
-- narrower if need be.
local function FitBetweenNeighbours()
    local screen = Widgets.Screen()
    local left, right = 0, screen.w
    for _, box in ipairs(Neighbours(NEIGHBOURS.left)) do
        left = math.max(left, box.x + box.w + GAP)
    end
    for _, box in ipairs(Neighbours(NEIGHBOURS.right)) do
        right = math.min(right, box.x - GAP)
    end
    local w = math.max(0, math.min(WIDTH, right - left))
    local x = math.max(left, math.min(math.floor((screen.w - w) / 2), right - w))
    wnd:Move(x, wnd.y):Resize(w, wnd.h)
    shade:Resize(w, shade.h)
    icon:Move(w - 6 - icon.w, icon.y)
    content:Resize(math.max(0, w - content.x - TEXT_RIGHT), content.h)
end

GameEvent.On("MainInterfaceBuilt", "ChatWindowEXHide", FitBetweenNeighbours)
