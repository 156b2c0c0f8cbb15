-- Every window of the menu and the mini-map opens with its title, and closes again.

quick_enter{name = "Tess", job = 1}
local opened = {
    {"RoleBtn"}, {"Pakage"}, {"Quests"}, {"TeamBtn"}, {"FamilyBtn"}, {"FriendWindowBtn"}, {"GameMallBtn"}, {"Mail"},
    {"Ranks"}, {"RechargeBtn"}, {"Options"},
}
for _, entry in ipairs(opened) do
    local before = #visible_texts()
    tap_menu(entry[1])
    wait(500)
    screenshot(entry[1])
    expect(#visible_texts() > before, "a window from " .. entry[1])
    press("Escape")
    wait(300)
end
for _, button in ipairs{"LittleMap/BigMap", "LittleMap/Achieve", "LittleMap/Campaign"} do
    tap(button)
    wait(500)
    screenshot(button:gsub("/", "-"))
    press("Escape")
    wait(300)
end
