-- The skinned widgets from which every window script is made. "README.md" beside the scripts lists them.
--
--     local wnd = Widgets.Window { title = "Warehouse", w = 560, h = 600 }
--     wnd:Label { "Count", x = 32, bottom = 36, w = 200 }
--     wnd:Button { "Arrange", text = "Sort", right = 32, bottom = 24 }
--
-- This file has what all widgets share, and the containers; "WidgetControls.lua" has the rest.

Widgets = {
    Color = {
        text = 0xFFF0E4C8,
        heading = 0xFFFCECB8,
        muted = 0xFFA6926A,
        gold = 0xFFFFD24A,
        good = 0xFF7FD86A,
        bad = 0xFFFF6A5A,
        link = 0xFF73CFFF,
    },
    Event = { press = 1001, release = 1002, tap = 1003, key = 1019, visible = 1013, resize = 1021, destroy = 1023, check = 1200, choose = 1300, enter = 1500, edit = 1501, itemIn = 1601, itemOut = 1602, slide = 100001 },
    --- Where the content of a titled window begins, and its distance from the other edges.
    Top = 72,
    Margin = 28,
}

local CLIP_CHILDREN = 0x40
local FAR = 4000 -- beyond the edge of any screen

--- The methods of every widget. A widget is a table of `handle`, `name`, `x`, `y`, `w` and `h`.
local Widget = {}
Widget.__index = Widget
Widgets.Methods = Widget

--- The widget of a window that exists already.
function Widgets.Wrap(handle)
    assert(GUI:WndGetPosM(handle), "no such window")
    local widget = { handle = handle, name = GUI:WndGetIDM(handle), x = LuaRet[1], y = LuaRet[2] }
    GUI:WndGetSizeM(handle)
    widget.w, widget.h = LuaRet[1], LuaRet[2]
    return setmetatable(widget, Widget)
end

function Widgets.Screen()
    return Widgets.Wrap(GUI:WndFindWindow(0, ""))
end

local function Along(from, fromEnd, size, room)
    if from == "center" then
        return math.floor((room - size) / 2)
    end
    return from or (fromEnd and room - fromEnd - size) or 0
end
Widgets.Along = Along

--- Puts the widget where `spec` says within `parent`: `x` or `right`, `y` or `bottom`; `x` and `y` may be "center".
function Widget:Place(parent, spec)
    return self:Move(Along(spec.x, spec.right, self.w, parent.w), Along(spec.y, spec.bottom, self.h, parent.h))
end

--- The size that `spec` asks for: given, or stretched between both edges, or else the default.
function Widget:SizeFor(spec, defaultW, defaultH)
    local w = spec.w or (spec.x and spec.right and self.w - spec.x - spec.right)
    local h = spec.h or (spec.y and spec.bottom and self.h - spec.y - spec.bottom)
    return w or defaultW, h or defaultH
end

local unnamed = 0

--- The name that `spec` begins with; decoration needs none.
function Widgets.NameOf(spec)
    if spec[1] then
        return spec[1]
    end
    unnamed = unnamed + 1
    return "Decor" .. unnamed
end

--- Finishes a new child: its place, and `visible`, `enabled`, `param` and `onTap`.
function Widget:Adopt(handle, spec, w, h)
    local child = Widgets.Wrap(handle)
    if w then
        child:Resize(w, h)
    end
    child:Place(self, spec)
    if spec.visible == false then
        child:Show(false)
    end
    if spec.enabled == false then
        child:Enable(false)
    end
    if spec.param then
        GUI:WndSetParam(handle, spec.param)
    end
    if spec.onTap then
        GUI:WndSetCanRevMsg(handle, true)
        child:On(Widgets.Event.tap, spec.onTap)
    end
    return child
end

function Widget:Move(x, y)
    self.x, self.y = x, y
    GUI:WndSetPosM(self.handle, x, y)
    return self
end

function Widget:Resize(w, h)
    self.w, self.h = w, h
    GUI:WndSetSizeM(self.handle, w, h)
    return self
end

function Widget:Show(visible)
    GUI:WndSetVisible(self.handle, visible and true or false)
end

function Widget:Enable(enabled)
    GUI:WndSetEnableM(self.handle, enabled and true or false)
end

function Widget:SetImage(image)
    GUI:WndSetImageID(self.handle, image)
end

function Widget:IsOpen()
    return GUI:WndIsLive(self.handle)
end

function Widget:Close()
    GUI:WndClose(self.handle)
end

--- A descendant, by names joined with commas; nil when there is none.
function Widget:Find(path)
    local handle = GUI:WndFindWindow(self.handle, path)
    return handle ~= 0 and Widgets.Wrap(handle) or nil
end

-- Events. The client calls functions by name, so each event has one relay, which finds the window's handler.

local handlers = {} -- by window, then by event

-- Made on demand, so that a window from before a reload of the scripts finds one too.
Widgets.Relay = setmetatable({}, {
    __index = function(_, event)
        return function(sender, param)
            local handler = (handlers[sender] or {})[event]
            if event == Widgets.Event.destroy then
                handlers[sender] = nil
            end
            if handler then
                handler(param)
            end
        end
    end,
})

local function Listen(handle, event)
    GUI:WndRegistScript(handle, event, "Widgets.Relay[" .. event .. "]")
end

--- Calls `handler(widget, param)` on a window event, in place of an earlier handler. Native handlers run as well.
function Widget:On(event, handler)
    handlers[self.handle] = handlers[self.handle] or {}
    handlers[self.handle][event] = function(param)
        handler(self, param)
    end
    Listen(self.handle, event)
    Listen(self.handle, Widgets.Event.destroy)
    return self
end

local KEY_NAMES = { [26] = "Left", [27] = "Right", [28] = "Up", [29] = "Down", [35] = "Enter", [164] = "Enter" }

--- Calls `actions.Enter`, `.Left`, `.Right`, `.Up` or `.Down` when that key is pressed while the keys go to this widget.
function Widget:OnKeys(actions)
    return self:On(Widgets.Event.key, function(_, key)
        local action = actions[KEY_NAMES[key]]
        if action then
            action()
        end
    end)
end

--- Acts as a tap would; nothing while the widget is hidden or disabled.
function Widget:Tap()
    if GUI:WndGetVisible(self.handle) then
        GUI:WndClick(self.handle)
    end
end

-- Containers

--- A bare area. It lets touches through unless `solid`; without a size it adds nothing to its window's extent. A group
--- that `asks` for text, as a panel over its window does, gives its first field the keys each time it is shown.
function Widget:Group(spec)
    local handle = GUI:WndCreateGUIItem(self.handle, Widgets.NameOf(spec), 0, 0, 0, spec.z or 1)
    if spec.asks then
        GUI:WndSetAsksForText(handle, true)
    end
    local w, h = self:SizeFor(spec, 0, 0)
    local group = self:Adopt(handle, spec, w, h)
    if not (spec.solid or spec.onTap) then
        -- A window takes no touch outside its size, but its children still do.
        GUI:WndSetSizeM(handle, 0, 0)
    end
    return group
end

--- A ground of nine pieces: `skin` is Skin.InnerPanel unless given. It takes no touches, nor do its children.
function Widget:Frame(spec)
    local handle = GUI:ImageCreate(self.handle, Widgets.NameOf(spec), 0, 0, 0)
    local id = spec.skin or Skin.InnerPanel
    GUI:ImageSetFitSize(handle, true)
    GUI:ImageSetAroundImage(handle, id, id + 1, id + 2, id + 3, id + 4, id + 5, id + 6, id + 7, id + 8)
    GUI:WndSetCanRevMsg(handle, false)
    return self:Adopt(handle, spec, self:SizeFor(spec, self.w, self.h))
end

--- Its children scroll under a finger. It must not be moved afterwards.
function Widget:Scroll(spec)
    local w, h = self:SizeFor(spec, self.w, self.h)
    -- The area scrolls home to where it was made, so its place must be known first.
    local x, y = Along(spec.x, spec.right, w, self.w), Along(spec.y, spec.bottom, h, self.h)
    local handle = GUI:WndCreateWnd(self.handle, Widgets.NameOf(spec), 0, x, y)
    GUI:ImageSetFitSize(handle, true)
    GUI:WndAddFlags(handle, CLIP_CHILDREN)
    local area = self:Adopt(handle, spec, w, h)
    function area:Clear()
        GUI:WndDlgClear(handle)
    end
    return area
end

-- Windows

--- The window that the running script fills, placed on the screen like any widget. It covers the screen when it has no
--- size. A script that was opened on the desktop gets a new window, named by `spec`.
function Widgets.Root(spec)
    local screen = Widgets.Screen()
    local handle = LuaGlobal.AttachPartent
    if handle == 0 or handle == screen.handle then
        handle = GUI:WndCreateGUIItem(0, assert(spec[1], "a window on the desktop needs a name"), 0, 0, 0, spec.z or 1)
    end
    local parent = Widgets.Wrap(GUI:WndGetParentM(handle))
    return parent:Adopt(handle, spec, parent:SizeFor(spec, parent.w, parent.h))
end

--- With a name, the veil is a control of that name that takes the taps beside the window.
local function Dim(window, name)
    if type(name) ~= "string" then
        local veil = window:Group { "Veil" }
        veil:Image { image = Skin.Veil, x = -FAR, y = -FAR, w = 2 * FAR, h = 2 * FAR }
        return
    end
    local veil = window:Group { name, solid = true, x = -FAR, y = -FAR, w = 2 * FAR, h = 2 * FAR }
    veil:Image { image = Skin.Veil, x = 0, y = 0, w = 2 * FAR, h = 2 * FAR }
end

--- The picture `image`, drawn for 1280 x 720, scaled to cover a screen of any shape and centred on the screen, whose top
--- left corner lies at `left`, `top` within the widget.
function Widget:Backdrop(image, left, top)
    local screen = Widgets.Screen()
    local scale = math.max(screen.w / 1280, screen.h / 720)
    local w, h = math.ceil(1280 * scale), math.ceil(720 * scale)
    local x, y = (left or 0) + Along("center", nil, w, screen.w), (top or 0) + Along("center", nil, h, screen.h)
    return self:Image { image = image, x = x, y = y, w = w, h = h }
end

--- A panel in the middle of the screen, with the frame "GUI_2", the label "Title" and the button "Close".
--- `titleName` and `close` rename those two, `close = false` drops the button and `escape = false` the escape key, and
--- `dim` darkens the screen behind; `dim = "Name"` makes that veil a control. The button closes the window unless `nativeClose` leaves that to its class.
--- `titleX` and `titleW` place the title's plate elsewhere than in the middle, clear of further buttons in the corner.
--- `backdrop` lays that picture over the whole screen beneath the veil of a window on the desktop, so that nothing of the
--- windows below it shows.
function Widgets.Window(spec)
    spec.x = spec.x or (not spec.right and "center") or nil
    spec.y = spec.y or (not spec.bottom and "center") or nil
    local window = Widgets.Root(spec)
    GUI:WndSetIsESCClose(window.handle, spec.escape ~= false)
    if spec.backdrop then
        window:Backdrop(spec.backdrop, -window.x, -window.y)
    end
    if spec.dim then
        Dim(window, spec.dim)
    end
    window:Frame { "GUI_2", skin = Skin.Panel }
    if spec.title then
        local w = spec.titleW or math.min(380, window.w - 140)
        local x = spec.titleX or "center"
        window:Image { image = Skin.TitleBar, x = x, y = 12, w = w, h = 48 }
        window:Label {
            spec.titleName or "Title", text = spec.title, x = x, y = 12, w = w, h = 48,
            align = "center", font = "large", color = Widgets.Color.heading,
        }
    end
    if spec.close ~= false then
        local button = window:Button { spec.close or "Close", image = Skin.Close, right = 12, y = 12 }
        if not spec.nativeClose then
            button:On(Widgets.Event.tap, function()
                window:Close()
            end)
        end
    end
    return window
end
