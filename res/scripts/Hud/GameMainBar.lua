-- The attack mode and the experience gauge. It also offers revival to a dead player.

local bar = Widgets.Root {}
Hud.PassTouches(bar)

bar:Button {
    "AttackMode", image = HudArt.Pill, font = "small", x = 112, y = 92,
    onTap = function()
        CL:OnAttackMode()
    end,
}

local GAUGE_HEIGHT, SEGMENTS = 14, 10
bar:Image { image = Skin.White, color = 0xE0100C08, bottom = 0, w = bar.w, h = GAUGE_HEIGHT }
-- Scaled, since a picture that is fitted to a size cannot be drawn in part.
local gauge = bar:Image { "PlayerEXPNew", image = HudArt.Experience, bottom = 1 }
GUI:ImageSetTransfrom(gauge.handle, math.ceil(10000 * bar.w / gauge.w), 10000, 0)
for segment = 1, SEGMENTS - 1 do
    if segment ~= SEGMENTS / 2 then
        bar:Image { image = Skin.White, color = 0xC0A6926A, x = bar.w * segment / SEGMENTS, bottom = 0, w = 1, h = GAUGE_HEIGHT }
    end
end
bar:Image { image = Skin.White, color = 0xFF8A6A34, bottom = GAUGE_HEIGHT - 1, w = bar.w, h = 1 }
bar:Label { "ExpText", font = "HpFont", align = "center", x = "center", bottom = 0, w = 300, h = GAUGE_HEIGHT }

GUI:WndAddTimer(bar.handle, 1, 250, "Revival.Check")
bar:On(Widgets.Event.destroy, Revival.Withdraw)

-- What waits for the player's answer, oldest first: team invitations, which only their button takes up, and trade
-- requests. With none waiting, the trade button asks the player faced.
local ShowRequests

local function RequestButton(name, glow, text, command)
    local button = bar:Button {
        name, image = HudArt.Pill, font = "small", x = 324, y = 92, text = text,
        onTap = function()
            command()
            ShowRequests()
        end,
    }
    -- Over the button, whose text shows through it; it takes no touches.
    return button, bar:Image { glow, image = HudArt.PillGlow, visible = false }
end

local team, teamLight = RequestButton("MakeTeam", "TeamMagic", "Invites", function() CL:OnDealWithTeamInviteReq() end)
local trade, tradeLight = RequestButton("Trade", "TradeMagic", "Trade", function() CL:OnTradeBtn() end)

ShowRequests = function()
    if not bar:IsOpen() then
        return
    end
    local invites, requests = CL:GetTeamInviteCount(), CL:GetTradeRequestCount()
    team:Show(invites > 0)
    teamLight:Show(invites > 0)
    team:SetText(string.format("Invites: %d", invites))
    -- While invitations wait, their button stands first.
    trade:Move(invites > 0 and 430 or 324, 92)
    tradeLight:Show(requests > 0)
    trade:SetText(requests > 0 and string.format("Trade: %d", requests) or "Trade")
end

GameEvent.On("TeamInvited", "GameMainBar", ShowRequests)
GameEvent.On("TeamInvitesEmptied", "GameMainBar", ShowRequests)
GameEvent.On("TradeRequested", "GameMainBar", ShowRequests)
ShowRequests()
