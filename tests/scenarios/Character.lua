-- The character panel: wearing and taking off, the numbers, attribute points, skills on the bar, titles, and what
-- another player wears.

local SWORD, ARMOUR, HELMET, POWER_STRIKE = 101, 201, 301, 101

quick_enter{name = "Cara", job = 1}
tap_menu("RoleBtn")
wait_for("RoleGUI/RoleEquiment")
wait_until(function() return cell_item("RoleEquiment/Equiment14") == ARMOUR end, 3000, "the armour worn")
expect_equal(cell_item("RoleEquiment/Equiment13"), 0, "the empty hand")
expect_equal(text_of("RoleEquiment/RoleLevel"), "1", "the level")
-- The worn items make one figure: their layers lie on one another.
local body = control("RoleEquiment/BodyShow")
for _, layer in ipairs { "WingShow", "HairShow", "WeapShow", "ShieldShow" } do
    local cell = control("RoleEquiment/" .. layer)
    expect(cell.x == body.x and cell.y == body.y, layer .. " on the figure")
end
screenshot("equipment")
-- The places that the game names say what goes in them.
for cell, caption in pairs { Equiment13 = "Weapon", Equiment0 = "Helmet", Equiment14 = "Clothes", Equiment12 = "Mount" } do
    local slot, label = control("RoleEquiment/" .. cell), find_text(caption)
    expect(label and math.abs(label.x - slot.x) < slot.width / 2 and label.y > slot.y, caption .. " under its place")
end

-- The attack before and after the sword, on the numbers page.
local function attack()
    tap("RolePropertyPage")
    wait_for("RolePropertyGUI/PhyAttacEdit")
    local shown = text_of("RolePropertyGUI/PhyAttacEdit")
    tap("RoleEquimentPage")
    return shown
end
local unarmed = attack()
tap("RolePropertyPage")
wait_for("RolePropertyGUI/PhyAttacEdit")
screenshot("numbers")
tap("RoleEquimentPage")

-- The panel lies over the bag's button.
local function open_bag()
    eval("CL:OnOpenPakage()")
    wait_for("Package")
end

open_bag()
tap_tip_button(wait_in_package(SWORD), "Use")
tap("Package/Close")
wait_gone("Package")
wait_until(function() return cell_item("RoleEquiment/Equiment13") == SWORD end, 3000, "the sword worn")
local armed = attack()
expect(armed ~= unarmed, "the sword to change the attack: " .. armed)
screenshot("armed")

-- A helmet shows on the figure's head, in the place of the bare hair.
expect_equal(cell_item("RoleEquiment/HairShow"), 0, "the bare head")
server("give", "Cara", "bronze_helmet", 1)
open_bag()
tap_tip_button(wait_in_package(HELMET), "Use")
tap("Package/Close")
wait_gone("Package")
wait_until(function() return cell_item("RoleEquiment/Equiment0") == HELMET end, 3000, "the helmet worn")
expect_equal(cell_item("RoleEquiment/HairShow"), HELMET, "the helmet on the figure")
screenshot("helmet")

-- Taking it off from its tip.
tap("RoleEquiment/Equiment13")
tap("GUITipBase0/UnEquip")
wait_until(function() return cell_item("RoleEquiment/Equiment13") == 0 end, 3000, "the sword taken off")
expect_equal(attack(), unarmed, "the attack without the sword")
open_bag()
wait_in_package(SWORD)
tap("Package/Close")

-- Attribute points: one onto the first line, sent, and back from the server.
tap("RoleStatusPage")
wait_for("RoleStatus/AddPoints")
screenshot("status")
for _, caption in ipairs { "Endurance", "Life steal" } do
    expect(find_text(caption), "the status caption " .. caption)
end
expect(not find_text("Status 1"), "no numbered placeholder")
tap("RoleOtherPage")
wait_for("RoleOther/TEXT0")
expect(find_text("Glory won in battle"), "what the glory line counts")
screenshot("other-standing")
tap("RoleStatusPage")
wait_for("RoleStatus/AddPoints")
tap("RoleStatus/AddPoints")
wait_for("EnhanceProperty/Edit7")
expect_equal(text_of("EnhanceProperty/Edit7"), "5", "the free points")
tap("EnhanceProperty/Add0")
tap("EnhanceProperty/Sub1")
expect_equal(text_of("EnhanceProperty/Edit1"), "0", "a line that cannot go below the player's value")
expect_equal(text_of("EnhanceProperty/Edit0"), "1", "the prepared point")
screenshot("points")
tap("EnhanceProperty/OK")
wait_until(function() return eval("UI:Lua_GetPlayerSelfProperty32(28) and LuaRet") == 4 end, 3000, "the point spent")
expect_equal(eval("UI:Lua_GetPlayerSelfProperty32(29) and LuaRet"), 1, "the first line")
expect_equal(text_of("EnhanceProperty/Edit7"), "4", "the free points afterwards")
tap("EnhanceProperty/Close")
wait_gone("EnhanceProperty")

-- The skill page lists the learned skill first.
tap("RoleSkillPage")
wait_for("RoleSkill/RoleSkillClipWnd/Name0")
expect_equal(text_of("RoleSkill/RoleSkillClipWnd/Name0"), "Power Strike", "the first skill")
expect(text_of("RoleSkill/RoleSkillClipWnd/Name2"):find("not learned"), "a skill still to learn")
screenshot("skills")

-- A skill onto slot 7 of the bar.
tap("RoleSkillSetPage")
wait_for("RoleSkillSet/SkillDestBtn7")
local item
for number = 1, 10 do
    local icon = control("RoleSkillSet/SkillItemImg" .. number)
    if icon and eval("GUI:WndGetParam(" .. icon.handle .. ")") == 2000000 + POWER_STRIKE then
        item = "SkillItemImg" .. number
    end
end
expect(item, "the icon of the skill")
tap("RoleSkillSet/" .. item)
tap("RoleSkillSet/SkillDestBtn7")
wait_until(function() return eval("UI:Lua_SkillBarGetItemIdByPos(7) and LuaRet") == POWER_STRIKE end, 3000,
           "the skill on the bar")
wait_until(function() return server_received("QuickBarSet") >= 30 end, 3000, "the bar saved")
screenshot("skill-bar")

-- Titles: the owned one shows; one still to win sends nothing.
server("title", "Cara", "village_friend")
tap("RoleTitlePage")
wait_for("PlayerTitle/TitleBtn1")
tap("PlayerTitle/TitleBtn2")
wait_for_text("Defeat the Old Treant.")
tap("PlayerTitle/ShowTitle")
tap("PlayerTitle/TitleBtn1")
wait_for_text("The villagers know your name.")
expect_equal(server_received("TitleApply"), 0, "no request for a title not won")
tap("PlayerTitle/ShowTitle")
wait_until(function() return text_of("PlayerTitle/CurTitleEdit") == "Friend of the Village" end, 3000, "the title")
screenshot("titles")
tap("PlayerTitle/HideTitle")
wait_until(function() return text_of("PlayerTitle/CurTitleEdit") == "" end, 3000, "the title hidden")

tap("RoleGUI/Close")
wait_gone("RoleGUI")

-- Another player's equipment.
bot_enter("Dale", {job = 2})
wait(500)
eval([[UI:Lua_LogicLookInfo("Dale")]])
wait_for("OtherRoleEquiment/RoleName")
expect_equal(text_of("OtherRoleEquiment/RoleName"), "Dale", "the name")
wait_until(function() return cell_item("OtherRoleEquiment/Equiment14") ~= 0 end, 3000, "the other's robe")
expect_equal(eval("UI:Lua_GetViewEquipTarPlayerGUID() and LuaRet") ~= nil, true, "the GUID on view")
screenshot("other")
tap("OtherRoleEquiment/Close")
wait_gone("OtherRoleEquiment")
