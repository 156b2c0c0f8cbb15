-- The panel of a chosen monster goes with the monster, whichever way the player leaves it: home by the town scroll,
-- far off by the wander scroll, or to another map on foot; and it goes when the player chooses a character.

quick_enter { name = "Ann", job = 1 }
server("give", "Ann", "wander_scroll", 1)

local function choose_spider(map, column, row)
    map, column, row = map or "forest", column or 20, row or 20
    place("Ann", map, column, row)
    server("clear_monsters", map)
    local spider = server("spawn", "spider", map, column + 3, row)
    wait_until(function() return role(spider) end, nil, "the spider")
    wait(300)
    tap(role(spider))
    wait_for("OtherRoleHeadInfo")
    auto_attack(false)
    return spider
end

local function read_scroll(id)
    open_package()
    tap_tip_button(wait_in_package(id), "Use")
    tap("Package/Close")
end

local TOWN_SCROLL, WANDER_SCROLL = 8, 9
choose_spider()
read_scroll(TOWN_SCROLL)
wait_until(function() return role().map == "village" end, nil, "home")
wait_gone("OtherRoleHeadInfo")

local spider = choose_spider()
read_scroll(WANDER_SCROLL)
wait_until(function() return not role(spider) end, nil, "the spider out of sight")
wait_gone("OtherRoleHeadInfo")

choose_spider()
travel("village", 20, 20)
wait_until(function() return role().map == "village" end, 60000, "the village on foot")
wait_gone("OtherRoleHeadInfo")

-- Choosing a character ends the panel of the monster chosen before, however far away it went.
choose_spider("village", 18, 12)
local elder = cell(14, 7)
tap(elder.x, elder.y - 40)
wait_gone("OtherRoleHeadInfo")
screenshot("elder-chosen")
