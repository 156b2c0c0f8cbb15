-- The channels to speak in, above the chat's channel button.

local BUTTONS = {
    { "Cur", ChatArt.Near },
    { "Team", ChatArt.Team },
    { "Family", ChatArt.Family },
    { "Privacy", ChatArt.Private },
    { "World", ChatArt.Map },
    { "Speaker", ChatArt.Shout },
}
local HEIGHT = 40

local wnd = Widgets.Root { w = 96, h = HEIGHT * #BUTTONS }
wnd:Frame { skin = Skin.Tip }
for index, button in ipairs(BUTTONS) do
    wnd:Button { "ChannelBar_" .. button[1] .. "Btn", image = button[2], y = HEIGHT * (index - 1) }
end
