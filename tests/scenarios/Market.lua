-- The consignment market from the merchant's talk: Hero posts potions, Bob finds them by name and buys two, Hero finds
-- Bob's scrolls by a search, befriends him from the order's menu and buys one, and cancelling Hero's order brings the
-- rest of the potions back.

local SMALL_HEALTH = 1

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")
local function gold(who)
    return tonumber(server("gold", who))
end
local function count(who, item)
    return tonumber(server("count", who, item))
end
local heroGold, bobGold = gold("Hero"), gold("Bob")
local potions, scrolls = count("Hero", "health_potion_s"), count("Hero", "town_scroll")

local function choose(label)
    wait_for_text(label)
    wait(600) -- the talk rests for half a second after a tap
    tap_text(label)
end
eval('CL:AutoFindPathByNPCKeyName("merchant", 0)')
wait_for("NpcTalk")
choose("Show me the consignment market")
wait_for("DealerWnd")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "0/0" end, nil, "an empty market")

-- Hero's potions go on sale at 5 gold each.
tap("DealerWnd/BTN_DSELL")
eval("CL:OnOpenPakage()")
wait_for("Package")
tap("DelegateSell") -- in front again, it takes the package's items
wait_for("DelegateSell")
tap_tip_button(wait_in_package(SMALL_HEALTH), "Use")
wait_until(function() return cell_item("DelegateSell/ITEM") == SMALL_HEALTH end, nil, "the potions in the cell")
fill("DelegateSell/EDT_PRICE", "0")
tap("DelegateSell/OK")
wait_for_text("Enter a price.")
tap("MessageBox/MessageBox_OK")
fill("DelegateSell/EDT_PRICE", "5")
tap("DelegateSell/OK")
wait_until(function() return find_text("Sell 1 for 5 Gold, 50 Gold in all?") end, nil, "the confirmation")
tap("MessageBox/MessageBox_OK")
wait_gone("DelegateSell")
tap("Package/Close")
wait_gone("Package")
wait_until(function() return count("Hero", "health_potion_s") == 0 end, nil, "the market to take the potions")
expect_equal(gold("Hero"), heroGold - 1, "the fee")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "1/1" end, nil, "the order listed")
expect(not control("DealerWnd/BTN_SELL1").enabled, "no buying one's own order")

-- Bob searches for them and buys two.
expect_equal(server("market", "Bob", "buy", "Health", "2"), "1", "Bob's purchase")
expect_equal(count("Bob", "health_potion_s"), potions + 2, "Bob's potions")
expect_equal(gold("Bob"), bobGold - 10, "Bob paid")
wait_until(function() return gold("Hero") == heroGold - 1 + 10 end, nil, "Hero paid")

-- Bob's scrolls, found by a search, and one bought by Hero.
server("market", "Bob", "sell", "8", "30")
fill("DealerWnd/EDT_SEARCH", "Town")
tap("DealerWnd/BTN_SEARCH")
wait_until(function() return control("DealerWnd/BTN_SELL1").shown and not control("DealerWnd/BTN_SELL2").shown end,
    nil, "one order found")
expect(control("DealerWnd/BTN_SELL1").enabled, "Bob's order can be bought")
-- The price of a lot stays within its column, short of the count beside it.
local price = wait_until(function() return find_text("1 @ 30 Gold") end, nil, "the price of a lot")
expect(price.x + price.width / 2 < control("DealerWnd/ORDER_LIST").x - 390 + 290, "the price within its column")
expect(not text_of("DealerWnd/GUI_SELL"):find("Count Seller", 1, true), "the heads of the count and the seller apart")
screenshot("search")

-- A tap on the order offers the menu on its seller.
local orders = control("DealerWnd/ORDER_LIST")
tap({ x = orders.x, y = orders.y - orders.height / 2 + 12 })
wait_for_text("Add friend")
screenshot("menu")
tap_text("Add friend")
wait_for_text("You have added Bob to your friends.")
tap("DealerWnd/BTN_SELL1")
wait_for("MarketBuy")
wait_until(function() return text_of("MarketBuy/COUNT") == "3" end, nil, "three lots on offer")
fill("MarketBuy/COUNT", "1")
wait_until(function() return text_of("MarketBuy/TOTAL_VALUE") == "30" end, nil, "the price of one")
screenshot("buy")
tap("MarketBuy/OK")
wait_gone("MarketBuy")
wait_until(function() return count("Hero", "town_scroll") == scrolls + 1 end, nil, "the scroll bought")

-- Cancelling Hero's order brings the other eight potions back.
tap("DealerWnd/BTN_MINELIST")
wait_until(function() return find_text("selling") end, nil, "Hero's order")
-- The money and the order pages' heads go with their pages; the own orders stand inside the orders' frame.
expect(not is_shown("DealerWnd/EDT_GOLD/Ground") and not is_shown("DealerWnd/EDT_YB/Ground"), "no empty purses")
local mine = control("DealerWnd/GUI_MINELIST")
expect(mine.x - mine.width / 2 >= control("DealerWnd").x - 620 + 268, "the own orders right of the categories")
screenshot("mine")
tap_text("selling")
tap("DealerWnd/CANCEL")
wait_for("MessageBox")
tap("MessageBox/MessageBox_OK")
wait_until(function() return count("Hero", "health_potion_s") == potions - 2 end, nil, "the potions back")
