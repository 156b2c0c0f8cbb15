-- Borin's workbenches: a sword refined, failing and then succeeding, and its new number in its tip and on the
-- character panel; the sword identified, its refine type changed, and its refine moved onto a second sword; a mount
-- identified and restored.

local SWORD, STONES, SCROLL, ESSENCE, TRANSFER_STONE = 101, 411, 431, 451, 441
local FOAL, MOUNT_SCROLL, WARHORSE, PILL, TOWN_SCROLL = 461, 462, 471, 481, 8

quick_enter{name = "Rhea", job = 1}
server("gold", "Rhea", "50000")
for _, gift in ipairs{ { "refine_stone", 10 }, { "identify_scroll", 1 }, { "Minor Change Essence", 1 },
    { "transfer_stone_1", 1 }, { "iron_sword", 1 }, { "foal_charm", 1 }, { "mount_scroll", 2 },
    { "warhorse", 1 }, { "restoration_pill", 1 }, { "town_scroll", 1 } } do
    server("give", "Rhea", gift[1], tostring(gift[2]))
end

local function gold()
    return tonumber(server("gold", "Rhea"))
end

-- With a bench open beside the bag, the tip's button says that it puts the item in.
local function put_in(id)
    tap(wait_in_package(id))
    wait_for("GUITipBase0/Use")
    expect_equal(text_of("GUITipBase0/Use"), "Put in")
    tap("GUITipBase0/Use")
    wait_gone("GUITipPanel")
end

-- The cells of the package's page that show the template.
local function all_in_package(id)
    local found = {}
    for index = 0, 39 do
        if cell_item("Package/Item" .. index) == id then
            found[#found + 1] = "Package/Item" .. index
        end
    end
    return found
end

-- The refine level of what a cell holds.
local function refine_level(path)
    return eval(("(Items.ByGuid(Items.SlotField(GUI:ItemCtrlGetGUIData(%d), 0)) or {}).refineLevel"):format(
        expect(control(path), path).handle))
end

-- The package first: the window opened last takes what the package hands over.
-- The rarer work stands on a page of its own.
local FIRST_PAGE = { ["Refine my gear"] = true, ["Identify my gear"] = true }
local function open_bench(label, window)
    if not is_shown("Package") then
        eval("CL:OnOpenPakage()")
        wait_for("Package")
    end
    if FIRST_PAGE[label] then
        talk_to("smith", label)
    else
        talk_to("smith", "Other work")
        choose(label)
    end
    wait_for(window)
    wait(600)
end

-- Refining: the first try fails, the second succeeds.
open_bench("Refine my gear", "EquimentEnhance")
put_in(SWORD)
wait_until(function() return cell_item("EquimentEnhance/Item0") == SWORD end, nil, "the sword on the bench")
put_in(STONES)
wait_until(function() return cell_item("EquimentEnhance/Item1") == STONES end, nil, "the stones on the bench")
expect_equal(text_of("EquimentEnhance/PearNum"), "1", "the stones that level 0 needs")

-- The sword is offered the types that it takes, and the first is chosen.
wait_until(function() return text_of("EquimentEnhance/EnhaceTypeEdit") == "Might" end, nil, "the sword's first type")
expect(is_shown("EquimentEnhance/Type3") and not is_shown("EquimentEnhance/Type2"), "Might and Vigour, not Guard")
expect_equal(server_received("SubmitForm"), 0, "no refine asked for yet")

tap("EquimentEnhance/Type1")
server("refineluck", "lose", "win")
local before = gold()
tap("EquimentEnhance/Enhance")
wait_until(function() return is_shown("EquimentEnhance/EnhanceFail") end, nil, "the failure")
screenshot("failed")
expect_equal(gold(), before - 100, "the failure costs the gold")
expect_equal(refine_level("EquimentEnhance/Item0"), 0, "the level kept")
wait_until(function() return control("EquimentEnhance/Enhance").enabled end, nil, "the bench ready again")
tap("EquimentEnhance/Enhance")
wait_until(function() return is_shown("EquimentEnhance/EnhanceOK") end, nil, "the success")
expect_equal(refine_level("EquimentEnhance/Item0"), 1, "the sword refined")
expect_equal(text_of("EquimentEnhance/PearNum"), "1", "the stones that level 1 needs")
screenshot("refined")
-- Each bench leads to the mall, where refining stones and scrolls are sold.
tap("EquimentEnhance/BuyGeam")
wait_for("GameMall")
screenshot("mall-from-bench")
tap("GameMall/Close")
wait_gone("GameMall")
tap("EquimentEnhance/Close")
wait_gone("EquimentEnhance")

-- The tip tells the new number; worn, the sword shows it on the character panel.
tap(wait_in_package(SWORD))
wait_for_text("Iron Sword +1")
screenshot("tip")
tap("GUITipBase0/Use")
wait_gone("GUITipPanel")
tap("Package/Close")
tap_menu("RoleBtn")
wait_until(function() return cell_item("RoleEquiment/Equiment13") == SWORD end, nil, "the sword worn")
expect_equal(refine_level("RoleEquiment/Equiment13"), 1, "the worn sword's refine")
expect(find_text("+1"), "the number on the worn sword")
screenshot("character")
tap("RoleEquiment/Equiment13")
tap("GUITipBase0/UnEquip")
wait_until(function() return cell_item("RoleEquiment/Equiment13") == 0 end, nil, "the sword taken off")
press("Escape")
wait_gone("RoleGUI")

-- Identification gives the sword up to three properties.
open_bench("Identify my gear", "EquimentIdentify")
-- What the bench cannot work on has no way in from its tip.
tap(wait_in_package(TOWN_SCROLL))
wait_for("GUITipBase0/Discard")
expect(not control("GUITipBase0/Use"), "no Put in for a town scroll")
screenshot("no-way-in")
tap("EquimentIdentify/Item0")
wait_gone("GUITipPanel")
put_in(SWORD)
put_in(SCROLL)
wait_until(function() return cell_item("EquimentIdentify/Item1") == SCROLL end, nil, "the scroll on the bench")
tap("EquimentIdentify/OK")
wait_until(function() return text_of("EquimentIdentify/AttrVal0") ~= "" end, nil, "the first property")
screenshot("identified")
expect(is_shown("EquimentIdentify/GoShop"), "the mall button of the bench")
tap("EquimentIdentify/Close")
wait_gone("EquimentIdentify")

-- The refine type changes from Might to Vigour for an essence.
open_bench("Change the type of a refine", "EnhanceChange")
put_in(SWORD)
put_in(ESSENCE)
wait_until(function() return cell_item("EnhanceChange/Item1") == ESSENCE end, nil, "the essence on the bench")
tap("EnhanceChange/Type1")
tap("EnhanceChange/ChangeBtn")
wait_for_text("The equipment has that refine type already.")
tap("MessageBox/MessageBox_OK")
tap("EnhanceChange/Type3")
tap("EnhanceChange/ChangeBtn")
wait_for_text("[Vigour]")
screenshot("change-question")
tap("MessageBox/MessageBox_OK")
wait_until(function() return is_shown("EnhanceChange/EnhanceOK") end, nil, "the change done")
expect_equal(refine_level("EnhanceChange/Item0"), 1, "the level kept")
expect(is_shown("EnhanceChange/ToShopMall"), "the mall button of the bench")
tap("EnhanceChange/Close")
wait_gone("EnhanceChange")

-- The refine moves onto the second sword for a transfer stone; the first is left unrefined.
open_bench("Move a refine", "EnhanceTransfer")
local swords = all_in_package(SWORD)
expect_equal(#swords, 2, "two swords")
for _, path in ipairs(swords) do
    tap_tip_button(path, "Use")
end
put_in(TRANSFER_STONE)
wait_until(function() return cell_item("EnhanceTransfer/Item2") == SWORD end, nil, "the unrefined sword as destination")
expect_equal(refine_level("EnhanceTransfer/Item0"), 1, "the refined sword as source")
before = gold()
tap("EnhanceTransfer/Transfer")
wait_until(function() return refine_level("EnhanceTransfer/Item2") == 1 end, nil, "the refine moved")
expect_equal(refine_level("EnhanceTransfer/Item0"), 0, "the source unrefined")
expect_equal(gold(), before - 2000, "the transfer's price")
screenshot("transferred")
expect(is_shown("EnhanceTransfer/GoShop"), "the mall button of the bench")
tap("EnhanceTransfer/Close")
wait_gone("EnhanceTransfer")

-- A foal charm is identified at once; a worn mount asks first and comes back to the bench.
open_bench("Identify my mount", "HorseIdentify")
put_in(FOAL)
put_in(MOUNT_SCROLL)
wait_until(function() return cell_item("HorseIdentify/Item1") == MOUNT_SCROLL end, nil, "the scroll on the bench")
tap("HorseIdentify/Identify")
wait_until(function() return is_shown("HorseIdentify/TX1") end, nil, "the foal identified")
screenshot("foal")
wait_until(function() return control("HorseIdentify/Identify").enabled end, nil, "the bench ready again")
put_in(WARHORSE)
put_in(MOUNT_SCROLL)
wait_until(function() return cell_item("HorseIdentify/Item0") == WARHORSE end, nil, "the warhorse on the bench")
tap("HorseIdentify/Identify")
wait_for("HorseIdentify_MessageBox")
screenshot("worn-mount")
tap("HorseIdentify_MessageBox/MessageBox_OK")
wait_until(function() return is_shown("HorseIdentify/TX1") end, nil, "the warhorse identified")
expect_equal(cell_item("HorseIdentify/Item0"), WARHORSE, "the warhorse back on the bench")
tap("HorseIdentify/Close")
wait_gone("HorseIdentify")

-- Restoration takes the warhorse's properties away again, for a pill and gold.
open_bench("Restore my mount", "HorseRestore")
put_in(WARHORSE)
put_in(PILL)
wait_until(function() return cell_item("HorseRestore/Item1") == PILL end, nil, "the pill on the bench")
before = gold()
screenshot("restore")
tap("HorseRestore/Restore")
wait_until(function() return gold() == before - 800 end, nil, "the restoration paid")
wait_until(function() return find_in_package(PILL) == nil end, nil, "the pill used up")
expect_equal(server("identified", "Rhea", "warhorse"), "", "the warhorse restored")
screenshot("restored")
