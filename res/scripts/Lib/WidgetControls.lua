-- The controls of the widget library: methods of any widget, which make a child and answer it.

Import("Widgets")

local Widget = Widgets.Methods
local Color = Widgets.Color
local Event = Widgets.Event
local NameOf = Widgets.NameOf
local Along = Widgets.Along

local CENTER_VERTICALLY = 0x100000
local CENTER_HORIZONTALLY = 0x400000
local LINE_HEIGHT = 28
local FIELD_HEIGHT = 42
local FIELD_PADDING = 12
local SLOT_SIZE = 72
local SLOT_RIM = 8

--- A picture; stretched when it is given a size.
function Widget:Image(spec)
    local handle = GUI:ImageCreate(self.handle, NameOf(spec), spec.image or 0, 0, 0)
    GUI:WndSetCanRevMsg(handle, spec.touch == true)
    if spec.color then
        GUI:ImageSetColor(handle, spec.color)
    end
    local w, h = self:SizeFor(spec)
    if not (w or h) then
        return self:Adopt(handle, spec)
    end
    local own = Widgets.Wrap(handle)
    GUI:ImageSetFitSize(handle, true)
    return self:Adopt(handle, spec, w or own.w, h or own.h)
end

-- Text

local function SetEditText(edit, text)
    GUI:EditSetTextM(edit.handle, tostring(text))
end

local function GetEditText(edit)
    return GUI:EditGetTextM(edit.handle)
end

local function CreateEdit(parent, spec)
    local handle = GUI:EditCreate(parent.handle, NameOf(spec), 0, 0, 0, 0)
    GUI:EditSetFontM(handle, spec.font or "system")
    GUI:EditSetTextColor(handle, spec.color or Color.text)
    GUI:EditSetMultiLineEdit(handle, spec.lines == true)
    GUI:WndAddFlags(handle, spec.lines and 0 or CENTER_VERTICALLY)
    GUI:WndAddFlags(handle, spec.align == "center" and CENTER_HORIZONTALLY or 0)
    return handle
end

local function WithEditText(edit, spec)
    edit.SetText, edit.GetText = SetEditText, GetEditText
    edit:SetText(spec.text or "")
    return edit
end

--- One line of plain text. To native code it is an edit field.
function Widget:Label(spec)
    local handle = CreateEdit(self, spec)
    GUI:EditSetCanEdit(handle, false)
    GUI:EditSetLimitStringSize(handle, false)
    GUI:WndSetCanRevMsg(handle, false)
    return WithEditText(self:Adopt(handle, spec, self:SizeFor(spec, math.min(200, self.w), LINE_HEIGHT)), spec)
end

--- A label on a band, over a section.
function Widget:Heading(spec)
    local w, h = self:SizeFor(spec, 300, 32)
    self:Image { image = Skin.Heading, x = spec.x, right = spec.right, y = spec.y, bottom = spec.bottom, w = w, h = h }
    spec.w, spec.h, spec.align, spec.color = w, h, "center", spec.color or Color.heading
    return self:Label(spec)
end

--- A field to type in. Its ground is its child, and so hides with it.
function Widget:Edit(spec)
    local handle = CreateEdit(self, spec)
    GUI:EditSetIsPassWord(handle, spec.password == true)
    GUI:EditSetBNumber(handle, spec.number == true)
    if spec.max then
        GUI:EditSetMaxCharNum(handle, spec.max)
    end
    local edit = self:Adopt(handle, spec, self:SizeFor(spec, 260, FIELD_HEIGHT))
    local inset = spec.lines and FIELD_PADDING or 0
    local ground = edit:Frame { "Ground", skin = Skin.Field, x = -FIELD_PADDING, y = -inset }
    GUI:SetLocalZOrder(ground.handle, -2)
    edit:Move(edit.x + FIELD_PADDING, edit.y + inset):Resize(edit.w - 2 * FIELD_PADDING, edit.h - 2 * inset)
    if spec.onEnter then
        edit:On(Event.enter, spec.onEnter)
    end
    if spec.onChange then
        edit:On(Event.edit, spec.onChange)
    end
    return WithEditText(edit, spec)
end

--- Wrapped text with markup. It takes touches only with `links`.
function Widget:RichText(spec)
    local w, h = self:SizeFor(spec, self.w, LINE_HEIGHT)
    local handle = GUI:RichEditCreate(self.handle, NameOf(spec), 0, 0, w, h)
    GUI:RichEditSetEditEnable(handle, false)
    GUI:RichEditSetDefaultTextColor(handle, spec.color or Color.text)
    GUI:RichEditSetCurFont(handle, spec.font or "system")
    GUI:RichEditSetOffSet(handle, spec.gap or 6)
    GUI:WndSetCanRevMsg(handle, spec.links == true)
    local view = self:Adopt(handle, spec, w, h)
    function view:SetText(text)
        GUI:RichEditClear(handle)
        GUI:RichEditAppendString(handle, text)
    end
    view:SetText(spec.text or "")
    return view
end

-- Buttons

local BUTTON_STYLES = { main = "", secondary = "Secondary", green = "Green" }
local BUTTON_SIZES = { normal = "", small = "Small", large = "Large", wide = "Wide" }
local BUTTON_FONTS = { large = "large" }
local DISABLED_STATE = 3

--- As large as its picture, which is `image` or follows from `style` and `size`.
function Widget:Button(spec)
    local image = spec.image or Skin[BUTTON_STYLES[spec.style or "main"] .. "Button" .. BUTTON_SIZES[spec.size or "normal"]]
    local handle = GUI:ButtonCreate(self.handle, NameOf(spec), image, 0, 0)
    GUI:ButtonSetTextFont(handle, spec.font or BUTTON_FONTS[spec.size] or "system")
    for state = 0, DISABLED_STATE do
        GUI:ButtonSetStateTextColor(handle, state, state == DISABLED_STATE and Color.muted or spec.color or Color.heading)
    end
    if spec.icon then
        GUI:ButtonSetDrawPostTexture(handle, spec.icon)
    end
    if spec.default then
        -- The box's default button: Enter presses it.
        GUI:ButtonSetIsActiveBtn(handle, true)
    end
    local button = self:Adopt(handle, spec)
    function button:SetText(text)
        -- A window holds its text in GBK, and a button's own text is stored as it is given.
        GUI:WndSetTextM(handle, CL:UTF82GBK(tostring(text)))
    end
    button:SetText(spec.text or "")
    return button
end

--- `image` may be Skin.Radio or Skin.Switch.
function Widget:Check(spec)
    local handle = GUI:CheckBoxCreate(self.handle, NameOf(spec), spec.image or Skin.Check, spec.text or "", 0, 0)
    GUI:WndSetTextColorM(handle, spec.color or Color.text)
    local check = self:Adopt(handle, spec)
    function check:SetChecked(checked)
        GUI:CheckBoxSetCheck(handle, checked and true or false)
    end
    function check:IsChecked()
        return GUI:CheckBoxGetCheck(handle)
    end
    check:SetChecked(spec.checked)
    if spec.onChange then
        check:On(Event.check, function()
            spec.onChange(check, check:IsChecked())
        end)
    end
    return check
end

--- A row of page buttons, or with `vertical` a column, one for each { name, text } of `tabs`. They are children of this
--- widget. With `onSelect(index)` they switch by themselves; without, that is left to the window's class.
function Widget:Tabs(spec)
    local tabs = {}
    function tabs:Select(selected)
        for index, button in ipairs(self) do
            GUI:ButtonSetIsActivePageBtn(button.handle, index == selected)
        end
        self.selected = selected
        if spec.onSelect then
            spec.onSelect(selected)
        end
    end

    local x, y, gap = spec.x or Widgets.Margin, spec.y or Widgets.Top, spec.gap or 4
    local image = spec.image or (spec.vertical and Skin.ListButton or Skin.Tab)
    for index, tab in ipairs(spec.tabs) do
        local onTap = spec.onSelect and function()
            tabs:Select(index)
        end
        local button = self:Button { tab[1], text = tab[2], image = image, x = x, y = y, onTap = onTap }
        x, y = x + (spec.vertical and 0 or button.w + gap), y + (spec.vertical and button.h + gap or 0)
        tabs[index] = button
    end
    tabs:Select(spec.selected or 1)
    return tabs
end

-- Values

--- A progress bar, as large as its pictures `image` and `back`: a stretched one cannot be drawn in part. The name is
--- that of the fill; `backName`, when given, names the back.
function Widget:Bar(spec)
    local back = self:Image { spec.backName, image = spec.back or Skin.BarBack }:Place(self, spec)
    local bar = self:Image { spec[1], image = spec.image or Skin.BarGold, x = back.x, y = back.y }
    function bar:SetValue(fraction)
        GUI:ImageSetDrawRect(self.handle, 0, math.max(0, math.min(fraction, 1)), 0, 1)
    end
    bar:SetValue(spec.value or 1)
    return bar
end

--- From 0 to 100, and as large as its pictures.
function Widget:Slider(spec)
    local handle = GUI:SlideCreate(self.handle, NameOf(spec), Skin.SliderBack, Skin.SliderFill, Skin.SliderThumb, 0, 0, 280, 16)
    return self:Adopt(handle, spec)
end

--- A field that drops a list of `lines` lines down. Its `rows` are texts; without them the window's class adds its own.
function Widget:Combo(spec)
    local ROW_HEIGHT, ROW_GAP = 40, 20
    local w, h = self:SizeFor(spec, 260, FIELD_HEIGHT)
    local rows = spec.rows or {}
    local handle = GUI:ComboBoxCreate(self.handle, NameOf(spec), Skin.ComboButton, 0, 0, w, h, (spec.lines or #rows) * ROW_HEIGHT)
    local combo = self:Adopt(handle, spec)
    GUI:SetLocalZOrder(combo:Frame { "Ground", skin = Skin.Field, x = -6, w = w + 8 }.handle, -2)

    local field, list = GUI:ComboBoxGetEdit(handle), GUI:ComboBoxGetListHandle(handle)
    GUI:EditSetTextColor(field, Color.text)
    GUI:WndAddFlags(field, CENTER_VERTICALLY)
    GUI:ListBoxSetOffsetX(list, 6)
    GUI:ListBoxSetOffsetY(list, ROW_GAP)
    for index, text in ipairs(rows) do
        GUI:ComboBoxAddString(handle, text, index - 1, Color.text)
    end
    GUI:ComboBoxSetCurSelect(handle, 0)
    if spec.onChange then
        combo:On(Event.choose, spec.onChange)
    end
    return combo
end

--- A coin and the label of an amount; `icon` is Skin.Gold unless given. The coin and its ground are the label's
--- children, and so hide with it.
function Widget:Money(spec)
    local w, h = self:SizeFor(spec, 180, 34)
    local x, y = Along(spec.x, spec.right, w, self.w), Along(spec.y, spec.bottom, h, self.h)
    local label = self:Label { spec[1], text = spec.text, x = x + 40, y = y, w = w - 46, h = h, color = Color.gold }
    local ground = label:Frame { "Ground", skin = Skin.Field, x = -40, y = 0, w = w, h = h }
    GUI:SetLocalZOrder(ground.handle, -2)
    ground:Image { image = spec.icon or Skin.Gold, x = 6, y = "center" }
    return label
end

-- Collections

--- A scroll area of rows. `list:SetRows(items)` calls `spec.row(row, item, index)` to fill each; a tap on one marks
--- it and calls `spec.onSelect(item, index)`.
function Widget:List(spec)
    local list = self:Scroll(spec)
    local rowHeight, gap = spec.rowHeight or 52, spec.gap or 4
    local marks = {}

    function list:Select(selected)
        for index, mark in ipairs(marks) do
            mark:Show(index == selected)
        end
        self.selected = selected
    end

    function list:SetRows(items)
        self:Clear()
        marks, self.selected = {}, nil
        for index, item in ipairs(items) do
            local onTap = spec.onSelect and function()
                list:Select(index)
                spec.onSelect(item, index)
            end
            local y = (index - 1) * (rowHeight + gap)
            local row = self:Group { "Row" .. index, y = y, w = self.w, h = rowHeight, solid = true, onTap = onTap }
            row:Frame { skin = Skin.Card }
            marks[index] = row:Frame { skin = Skin.Selection, visible = false }
            spec.row(row, item, index)
        end
    end
    return list
end

--- One item cell.
function Widget:Slot(spec)
    local size = spec.size or SLOT_SIZE
    local handle = GUI:ItemCtrlCreate(self.handle, NameOf(spec), spec.image or Skin.Slot, 0, 0, size, size)
    GUI:ItemCtrlSetIconSize(handle, size - 2 * SLOT_RIM, size - 2 * SLOT_RIM)
    return self:Adopt(handle, spec)
end

--- `count` children of this widget in `columns` columns, named by the format that `spec` begins with ("Item%d") and
--- numbered from `first` (1). They are item cells, unless `cell(parent, spec, number)` makes something else.
function Widget:Grid(spec)
    local stepX = spec.stepX or (spec.size or SLOT_SIZE) + (spec.gap or 6)
    local stepY = spec.stepY or stepX
    local cells = {}
    for index = 0, spec.count - 1 do
        local number = (spec.first or 1) + index
        local x = (spec.x or 0) + index % spec.columns * stepX
        local y = (spec.y or 0) + math.floor(index / spec.columns) * stepY
        cells[index + 1] = (spec.cell or Widget.Slot)(self, { spec[1]:format(number), x = x, y = y, size = spec.size }, number)
    end
    return cells
end
