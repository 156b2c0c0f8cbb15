-- The mall from the main bar: its pages, one potion bought, five more in one purchase, and an elixir beyond the
-- player's gold refused.

quick_enter()
local function gold()
    return tonumber(server("gold", "Hero"))
end
local function count(item)
    return tonumber(server("count", "Hero", item))
end
local startGold, potions, manaPotions = gold(), count("health_potion_s"), count("mana_potion_s")

tap_menu("GameMallBtn")
wait_for("GameMall")
wait_until(function() return text_of("GameMall/Name2") == "Small Health Potion" end, nil, "the first goods")
expect_equal(text_of("GameMall/PageEdit"), "1 / 2", "twelve goods on two pages")
wait_until(function() return text_of("GameMall/SortName1") == "Small Health Potion" end, nil, "the featured goods")
tap("GameMall/Right")
wait_until(function() return text_of("GameMall/PageEdit") == "2 / 2" end, nil, "the last page")
expect_equal(text_of("GameMall/Name3"), "Jade Ring", "the last goods")
expect_equal(text_of("GameMall/Name4"), "", "no goods past the list")
screenshot("last-page")
tap("GameMall/Left")
wait_until(function() return text_of("GameMall/PageEdit") == "1 / 2" end, nil, "the first page again")

-- Buys through the bulk-buy dialog and the confirmation.
local function buy(cell, pieces)
    tap("GameMall/Image" .. cell)
    tap("GameMall/Buy")
    wait_for("GameMallBulkBuy")
    fill("GameMallBulkBuy/BulkCount", tostring(pieces))
    tap("GameMallBulkBuy/Purchase")
    wait_gone("GameMallBulkBuy")
    wait_for("MessageBox")
end

buy(3, 1)
expect(find_text("Spend 10 gold?"), "the price of one")
tap("MessageBox/MessageBox_OK")
wait_until(function() return count("mana_potion_s") == manaPotions + 1 end, nil, "one potion bought")
expect_equal(gold(), startGold - 10, "its price")

buy(2, 5)
expect(find_text("Spend 40 gold?"), "five at the lower price")
screenshot("confirm")
tap("MessageBox/MessageBox_OK")
wait_until(function() return count("health_potion_s") == potions + 5 end, nil, "five potions bought")
expect_equal(gold(), startGold - 50, "their price")

buy(6, 1)
tap("MessageBox/MessageBox_OK")
wait_for_text("You cannot afford that.")
expect_equal(count("might_elixir"), 0, "no elixir")
expect_equal(gold(), startGold - 50, "no gold taken")
