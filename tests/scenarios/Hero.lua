-- The hero: its head panel, its panel and bag, an item handed over from the player's bag and worn, and a protection
-- setting.

local SWORD = 101

quick_enter{name = "Hana", job = 1}
server("hero", "Hana")
wait_for("HeroHeadInfo")
wait_until(function() return text_of("HeroHeadInfo/RoleName") ~= "" end, nil, "the hero's name")
expect_equal(text_of("HeroHeadInfo/HeroJob"), "Warrior", "the hero's class")
screenshot("head")

-- The player's bag first, so that the hero's bag, opened after it, is the window that takes its items.
eval("CL:OnOpenPakage()")
wait_for("Package")
local head = control("HeroHeadInfo")
tap(head.x - head.width / 2 + 32, head.y - head.height / 2 + 26)
wait_for("HeroGUI/HeroEquiment")
expect_equal(text_of("HeroGUI/RoleLevel"), "1", "the hero's level")
screenshot("panel")
tap("HeroGUI/HeroBag")
wait_for("HeroPackage")
tap("HeroGUI/Close")
wait_gone("HeroGUI")

tap_tip_button(wait_in_package(SWORD), "Use")
wait_until(function() return cell_item("HeroPackage/Item0") == SWORD end, nil, "the sword in the hero's bag")
expect_equal(find_in_package(SWORD), nil, "the sword has left the player's bag")
screenshot("bags")

-- Worn by the hero, from the tip of its bag.
tap_tip_button("HeroPackage/Item0", "Use")
wait_until(function() return cell_item("HeroPackage/Item0") ~= SWORD end, nil, "the sword to leave the hero's bag")
tap(head.x - head.width / 2 + 32, head.y - head.height / 2 + 26)
wait_for("HeroGUI/HeroEquiment")
wait_until(function() return cell_item("HeroEquiment/Equiment13") == SWORD end, nil, "the sword on the hero")
screenshot("armed")

-- Protection: percentages stop at 100.
tap("HeroGUI/HeroProtectPage")
wait_for("HeroProtectSetting/Check0")
expect(not is_shown("HeroEquiment"), "the protection to replace the equipment")
local function percentages()
    return eval("GUI:CheckBoxGetCheck(" .. control("HeroProtectSetting/DataType").handle .. ")")
end
-- Thresholds start as percentages; off and on again.
expect(percentages(), "percentages at first")
tap("HeroProtectSetting/DataType")
expect(not percentages(), "absolute thresholds")
tap("HeroProtectSetting/DataType")
expect(percentages(), "percentages again")
tap("HeroProtectSetting/Check0")
fill("HeroProtectSetting/HPEdit0", "150")
wait_for("ProtectHint")
expect_equal(text_of("HeroProtectSetting/HPEdit0"), "100", "the percentage cut to 100")
screenshot("protection")
