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
