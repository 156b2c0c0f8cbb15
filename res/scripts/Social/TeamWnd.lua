-- The player's team: the leader, the other members, the buttons that form, invite, remove and leave, and whether
-- others may invite the player. Its class fills it.

local wnd = Widgets.Window { title = "Team", w = 472, h = 500, close = "CloseBtn", nativeClose = true }

wnd:Label { text = "Leader", color = Widgets.Color.muted, x = 36, y = Widgets.Top, w = 100, h = 34 }
wnd:Label { "LeaderEdit", x = 140, y = Widgets.Top, right = 36, h = 34 }

local LIST_Y = Widgets.Top + 44
wnd:Frame { x = 28, y = LIST_Y, right = 28, h = 250 }
GUI:ListBoxCreate(wnd.handle, "MemberLB", 40, LIST_Y + 10, 362, 230)
GUI:ScrollBarVCreate(wnd.handle, "VScrollBar", Skin.ScrollUp, Skin.ScrollDown, Skin.ScrollThumb, Skin.ScrollTrack,
    412, LIST_Y + 10, 230)

-- The class shows one of these while the list is empty.
for _, line in ipairs {
    { "NoTeamLine", "You are in no team. Form one, or accept an invitation." },
    { "NoMemberLine", "No one else is in the team yet. Invite the players near you." },
} do
    wnd:RichText { line[1], text = line[2], x = 48, y = LIST_Y + 20, w = 350, h = 80, color = Widgets.Color.muted,
                   visible = false }
end

local ROW_Y = LIST_Y + 266
wnd:Check { "AllowCB", text = "Accept team invitations", x = 36, y = ROW_Y }
local BUTTONS_Y = ROW_Y + 56
wnd:Button { "NewBtn", text = "Form", size = "small", x = 28, y = BUTTONS_Y }
wnd:Button { "AddBtn", text = "Invite", size = "small", x = 136, y = BUTTONS_Y }
wnd:Button { "DelBtn", text = "Remove", style = "secondary", size = "small", x = 244, y = BUTTONS_Y }
wnd:Button { "LeaveBtn", text = "Leave", style = "secondary", size = "small", x = 352, y = BUTTONS_Y }
