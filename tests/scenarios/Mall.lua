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

-- Prices name their currencies in the content's language, and nothing on the screen mixes in another.
wait_for_text("8 gold")
expect(find_text("50 ingots"), "an ingot price")
for _, text in ipairs(visible_texts()) do
    expect(not text:find("[\228-\233][\128-\191][\128-\191]"), '"' .. text .. '" in another language')
end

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

-- The purse that most goods are paid from shows beside the ingots, and featured prices name their currency.
expect_equal(text_of("GameMall/Gold"), tostring(startGold), "the gold in the footer")
expect(text_of("GameMall/SortNowPrice1"):find("gold", 1, true), "a featured price with its currency")

local _, stock = cell_item("GameMall/Item3")
buy(3, 1)
expect(find_text("Spend 10 gold?"), "the price of one")
tap("MessageBox/MessageBox_OK")
wait_until(function() return count("mana_potion_s") == manaPotions + 1 end, nil, "one potion bought")
expect_equal(gold(), startGold - 10, "its price")
wait_until(function() return select(2, cell_item("GameMall/Item3")) == stock - 1 end, nil, "the stock left shown")
wait_until(function() return text_of("GameMall/Gold") == tostring(startGold - 10) end, nil, "the gold shown")

buy(2, 5)
expect(find_text("Spend 40 gold?"), "five at the lower price")
screenshot("confirm")
tap("MessageBox/MessageBox_OK")
wait_until(function() return count("health_potion_s") == potions + 5 end, nil, "five potions bought")
expect_equal(gold(), startGold - 50, "their price")

buy(6, 2)
expect(find_text("Spend 600 gold?"), "two elixirs at the offer's price")
tap("MessageBox/MessageBox_OK")
wait_for("SeverReqMessageBox")
wait_until(function() return find_text("You cannot afford that.") end, nil, "the refusal in a box")
screenshot("refused")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
expect_equal(count("might_elixir"), 0, "no elixir")
expect_equal(gold(), startGold - 50, "no gold taken")

-- Enter confirms the count and then the price, as the taps do. The list that a purchase brings anew chooses nothing,
-- so the goods are tapped again for the next round.
for round = 1, 2 do
    local held = count("mana_potion_s")
    tap("GameMall/Image3")
    tap("GameMall/Buy")
    wait_until(function() return is_shown("GameMallBulkBuy") end, nil, "How many, round " .. round)
    fill("GameMallBulkBuy/BulkCount", "2")
    press("Enter")
    wait_gone("GameMallBulkBuy")
    wait_until(function() return find_text("Spend 20 gold?") end, nil, "the price asked, round " .. round)
    screenshot("enter-confirm")
    press("Enter")
    wait_gone("MessageBox")
    wait_until(function() return count("mana_potion_s") == held + 2 end, nil, "two potions bought, round " .. round)
end
expect_equal(gold(), startGold - 90, "both rounds paid")

-- Every tab has goods of its own; one is bought in each of the currencies that a player holds.
local tabs = {
    { tab = 1, first = "Health Potion", cell = 3, item = "morning_dew", purse = "bound_ingots", price = 3,
        ask = "Spend 3 bound ingots?" },
    { tab = 2, first = "Iron Sword", cell = 2, item = "jade_ring", purse = "ingots", price = 20, ask = "Spend 20 ingots?" },
    { tab = 3, first = "Festival Gown" },
    { tab = 4, first = "Pony" },
    { tab = 5, first = "Refine Stone", cell = 0, item = "refine_stone", purse = "bound_gold", price = 20,
        ask = "Spend 20 bound gold?" },
    { tab = 6, first = "Might Elixir", cell = 0, item = "might_elixir", purse = "gold", price = 300,
        ask = "Spend 300 gold?" },
}
server("wealth", "Hero", "bound_ingots", "10")
server("wealth", "Hero", "ingots", "50")
server("wealth", "Hero", "bound_gold", "30")
for _, page in ipairs(tabs) do
    tap("GameMall/Tab" .. page.tab)
    wait_until(function() return text_of("GameMall/Name0") == page.first end, nil, "the goods of tab " .. page.tab)
    expect_equal(text_of("GameMall/PageEdit"), "1 / 1", "one page on tab " .. page.tab)
    screenshot("tab" .. page.tab)
    -- Goods that are only shown tell the durability that their template gives them.
    if page.first == "Festival Gown" then
        tap("GameMall/Item0")
        wait_for("GUITipPanel")
        wait_until(function() return find_text("Durability") end, nil, "the gown's durability")
        expect(find_text("10 / 10"), "as its template makes it")
        screenshot("gown-tip")
        tap(4, 360)
        wait_gone("GUITipPanel")
    end
    if page.cell then
        local held, pieces = tonumber(server("wealth", "Hero", page.purse)), count(page.item)
        buy(page.cell, 1)
        expect(find_text(page.ask), "the price in its currency")
        tap("MessageBox/MessageBox_OK")
        wait_until(function() return count(page.item) == pieces + 1 end, nil, page.item .. " bought")
        expect_equal(tonumber(server("wealth", "Hero", page.purse)), held - page.price, "paid in " .. page.purse)
    end
end
