-- From a kill and its loot to the package, and everything that can be done with an item there.

local POTION, SWORD, BETTER_SWORD, BOUND_BLADE, ORE, MOONLEAF = 1, 101, 111, 113, 402, 501

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 30, 30)

local slime = server("spawn", "slime", "village", 31, 30)
wait_until(function() return role(slime) end, nil, "the monster")
wait(300)
tap(role(slime))
wait_dead(slime)
server("drop", "iron_ore", "village", 28, 32)
server("drop", "jade_ring", "village", 33, 31)
server("drop", "health_potion_l", "village", 31, 33)
wait(500)
screenshot("ground")
tap(cell(28, 32))
wait_until(function() return server("count", "Ann", "iron_ore") == "1" end, nil, "the ore to be picked up")

for _, key in ipairs{"warden_sword", "ember_staff", "festival_gown", "bronze_helmet", "morning_dew", "might_elixir",
                     "wolf_pelt", "moonleaf"} do
    server("give", "Ann", key)
end
server("give", "Ann", "bamboo_blade", 1, 1)
open_package()
wait_in_package(ORE, 1)
expect_equal(text_of("Package/YinLiang"), "500", "the gold")
screenshot("open")

-- A quest's leaf can be neither used nor dropped, so its tip offers neither.
tap(wait_in_package(MOONLEAF))
wait_for_text("Moonleaf")
expect(not is_shown("GUITipBase0/Use") and not is_shown("GUITipBase0/Discard"), "no action on the leaf")
screenshot("leaf")
tap(20, 400)
wait_gone("GUITipPanel")

-- A tip closes on a tap beside it.
tap(wait_in_package(POTION, 10))
wait_for_text("Restores 30 health.")
screenshot("potion")
tap(20, 400)
wait_gone("GUITipPanel")

server("hurt", "Ann", 20)
wait(200)
local wounded = role().hp
tap_tip_button(wait_in_package(POTION, 10), "Use")
wait_in_package(POTION, 9)
wait_until(function() return role().hp >= wounded + 10 end, 2000, "the healing")

local function weapon_look()
    return eval("UI:Lua_GetPlayerSelfPropBase(11) and LuaRet")
end
local unarmed = weapon_look()
tap_tip_button(wait_in_package(SWORD), "Use")
wait_until(function() return not find_in_package(SWORD) and weapon_look() ~= unarmed end, 2000, "the sword in hand")

-- Another sword stands beside the worn one, which has no buttons.
tap(wait_in_package(BETTER_SWORD))
wait_for_text("Weapon, worn")
expect(not is_shown("GUITipBase1/UnEquip"), "no button on the compared tip")
local mine, worn = control("GUITipBase0/Frame"), control("GUITipBase1/Frame")
expect_equal(worn.height, mine.height, "the height of the tips")
expect_equal((worn.x - worn.width / 2) - (mine.x + mine.width / 2), 10, "the gap between the tips")
screenshot("compare")
press("Escape")
wait_gone("GUITipPanel")
expect(is_shown("Package"), "the package to stay open")

tap_tip_button(wait_in_package(POTION, 9), "Split")
fill("ItemSplitDlg/ItemNum", "9")
tap("ItemSplitDlg/OK")
tap("MessageBox_OK")
expect_equal(server_received("ItemSplit"), 0, "the number of splits of a whole stack")
tap_tip_button(wait_in_package(POTION, 9), "Split")
fill("ItemSplitDlg/ItemNum", "4")
screenshot("split")
press("Enter") -- as Split
wait_in_package(POTION, 4)
wait_in_package(POTION, 5)

tap("Package/SettlePackage")
wait_in_package(POTION, 9)

-- Potions that an achievement gives are bound: sorting keeps them apart from the free ones, and the lock on the
-- cell and the tip say why.
server("give", "Ann", "health_potion_s", 3, 1)
wait_in_package(POTION, 3)
tap("Package/SettlePackage")
wait(300)
expect(find_in_package(POTION, 9), "the free potions")
tap(wait_in_package(POTION, 3))
wait_for_text("Consumable, bound")
expect(not find_text("Sells for"), "a price for what no shop takes")
screenshot("bound-potion")
tap(20, 400)
wait_gone("GUITipPanel")
tap(wait_in_package(POTION, 9))
wait_for_text("Restores 30 health.")
expect(not find_text("Consumable, bound") and find_text("Sells for"), "the free potion's tip")
tap(20, 400)
wait_gone("GUITipPanel")

tap_tip_button(wait_in_package(ORE), "Discard")
screenshot("drop")
tap("MessageBox_Cancle")
wait(200)
tap_tip_button(wait_in_package(ORE), "Discard")
expect_equal(server_received("ItemDrop"), 0, "the number of drops before the answer")
tap("MessageBox_OK")
wait_until(function() return not find_in_package(ORE) end, 2000, "the ore to go")

-- A bound item is destroyed instead, after the client's own question.
tap_tip_button(wait_in_package(BOUND_BLADE), "Discard")
tap("MessageBox_OK")
wait_until(function() return not find_in_package(BOUND_BLADE) end, 2000, "the bound blade to go")

-- Forty more rings spill over to the second page.
for _ = 1, 40 do
    server("give", "Ann", "jade_ring")
end
wait_in_package(302)
expect(not is_shown("Package/Page2"), "only two pages")
tap("Package/Page1")
wait_until(function() return cell_item("Package/Item0") == 302 and not find_in_package(POTION) end, 2000, "page two")
tap("Package/ExtPackage")
wait_for("ExtPackageDlg/Item4")
screenshot("second-page")
tap("Package/ExtPackage")
wait_gone("ExtPackageDlg")
tap("Package/Close")
wait_gone("Package")
