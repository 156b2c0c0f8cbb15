-- The consignment market from the merchant's talk: Hero posts potions from the bag that the market covers and finds
-- them under Potions, Bob finds them by name and buys two, Hero finds Bob's scrolls by a search, befriends him from the
-- order's menu and buys one, cancelling Hero's order brings the rest of the potions back, and Hero sells potions into
-- Bob's buy order.

local SMALL_HEALTH = 1
local TOWN_SCROLL = 8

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
open_package() -- before the talk: the market covers it
eval('CL:AutoFindPathByNPCKeyName("merchant", 0)')
wait_for("NpcTalk")
choose("Show me the consignment market")
wait_for("DealerWnd")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "0/0" end, nil, "an empty market")
wait_until(function() return find_text("No orders here.") end, nil, "the empty market saying so")

-- The names on offer are what players carry and earn, and the list shows several of them.
tap("DealerWnd/BTN_DBUY")
wait_for("DelegateBuy")
tap("DelegateBuy/COMBO_ITEM/comboBox_button")
wait_until(function() return find_text("Wolf Pelt") and find_text("Town Scroll") end, nil, "names of the market list")
expect(not find_text("Warhorse"), "no mount that nobody owns")
screenshot("names")
tap("DelegateBuy/COMBO_ITEM/comboBox_button")
wait_until(function() return not find_text("Wolf Pelt") end, nil, "the list folded")
-- Orders go in lots of one, which the lot's field shows and keeps.
expect_equal(text_of("DelegateBuy/EDT_UNIT"), "1")
expect(not control("DelegateBuy/EDT_UNIT").enabled, "no other lot to type")

-- A name that is no item's is refused, and its field then takes the keys at once.
fill("DelegateBuy/COMBO_ITEM/comboBox_edit", "Potionx")
tap("DelegateBuy/OK")
wait_for_text("Choose an item from the list.")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
press("Backspace")
expect_equal(text_of("DelegateBuy/COMBO_ITEM/comboBox_edit"), "Potion", "the first Backspace after the notice")
-- An ask is confirmed by its price and the fee, before it is posted; cancelling the question posts nothing.
fill("DelegateBuy/COMBO_ITEM/comboBox_edit", "Small Health")
tap_text("Small Health Potion") -- from the suggestions, which stand below the name
expect_equal(text_of("DelegateBuy/COMBO_ITEM/comboBox_edit"), "Small Health Potion", "the suggestion chosen")
-- A name typed whole leaves its one suggestion showing, which covers no more than its row: the next tap reaches the
-- price below it.
fill("DelegateBuy/COMBO_ITEM/comboBox_edit", "Small Health Potion")
local suggestions = control("DelegateBuy/ItemList")
expect(suggestions.shown and suggestions.height <= 48, "one row of suggestions")
screenshot("suggestion")
fill("DelegateBuy/EDT_PRICE", "10")
expect_equal(text_of("DelegateBuy/EDT_PRICE"), "10", "the price typed after the name")
fill("DelegateBuy/EDT_COUNT", "5")
tap("DelegateBuy/OK")
wait_until(function() return (text_of("MessageBox/MessageText") or ""):find("Ask to buy Small Health Potion x5, 1 piece a lot, at 10 each (gold), 50 in all (gold)?", 1, true) end, nil, "the confirmation")
expect(find_text("The market keeps a hundredth of the worth"), "the fee named")
screenshot("ask")
tap("MessageBox/MessageBox_Cancle")
wait_gone("MessageBox")
tap("DelegateBuy/CANCEL")
wait_gone("DelegateBuy")

-- Hero's potions go on sale at 5 gold each.
tap("DealerWnd/BTN_DSELL")
wait_for("DelegateSell")
tap(wait_in_package(SMALL_HEALTH)) -- the bag stands beside the dialog, over the market
wait_for("GUITipBase0/Use")
expect_equal(text_of("GUITipBase0/Use"), "Sell")
tap("GUITipBase0/Use")
wait_gone("GUITipPanel")
wait_until(function() return cell_item("DelegateSell/ITEM") == SMALL_HEALTH end, nil, "the potions in the cell")
-- The line beside the cell reads true with the item in it.
expect_equal(text_of("DelegateSell/Desc"), "The item here goes on sale.")
expect(not control("DelegateSell/EDT_UNIT").enabled, "no other lot to type")
expect_equal(text_of("DelegateSell/EDT_UNIT"), "1")
expect(not control("DelegateSell/EDT_UNIT/Ground"), "the lot is told as text, not offered as a field")
fill("DelegateSell/EDT_PRICE", "0")
tap("DelegateSell/OK")
wait_for_text("Enter a price.")
tap("MessageBox/MessageBox_OK")
fill("DelegateSell/EDT_PRICE", "5")
tap("DelegateSell/OK")
wait_until(function() return (text_of("MessageBox/MessageText") or ""):find("Put it on sale, 1 piece a lot, at 5 each (gold), 50 in all (gold)?", 1, true) end, nil, "the confirmation")
screenshot("post")
tap("MessageBox/MessageBox_OK")
wait_gone("DelegateSell")
tap("Package/Close")
wait_gone("Package")
wait_until(function() return count("Hero", "health_potion_s") == 0 end, nil, "the market to take the potions")
expect_equal(gold("Hero"), heroGold - 1, "the fee")
-- The market opens on Ingots, whose first page, and its All, list every lot up: the potions, priced in gold, stand
-- there and under Potions.
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "1/1" end, nil, "the order on the first page")
expect(control("DealerWnd/BTN_SELL1").shown and not find_text("No orders here."), "the potions listed")
fill("DealerWnd/EDT_SEARCH", "Town")
tap("DealerWnd/BTN_SEARCH")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "0/0" end, nil, "no scroll on sale yet")
tap("DealerWnd/BTN_SHOWALL")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "1/1" end, nil, "the order under All")
expect(control("DealerWnd/BTN_SELL1").shown, "the potions under All")
screenshot("first-page")
tap_text("Potions")
wait_until(function() return text_of("DealerWnd/EDT_PAGE") == "1/1" end, nil, "the order listed")
expect(not control("DealerWnd/BTN_SELL1").enabled, "no buying one's own order")

-- Bob searches for them and buys two.
expect_equal(server("market", "Bob", "buy", "Health", "2"), "1", "Bob's purchase")
expect_equal(count("Bob", "health_potion_s"), potions + 2, "Bob's potions")
expect_equal(gold("Bob"), bobGold - 10, "Bob paid")
wait_until(function() return gold("Hero") == heroGold - 1 + 10 end, nil, "Hero paid")
wait_until(function()
    return (text_of("ChatWindowEXHide/ChatContentRE") or ""):find("Your Small Health Potion (2) sold for 10 gold.", 1, true)
end, nil, "the seller's line of the sale")
-- Hero's open market shows the gold and the order's count after the sale.
wait_until(function() return text_of("DealerWnd/EDT_GOLD") == tostring(heroGold - 1 + 10) end, nil, "the purse shown")
local function shown(text)
    for _, each in ipairs(visible_texts()) do
        if each == text then
            return true
        end
    end
end
wait_until(function() return shown("8") end, nil, "eight potions left on the order")
screenshot("sold")

-- Bob's scrolls, found by a search, and one bought by Hero.
server("market", "Bob", "sell", "8", "30")
tap_text("Utilities") -- a search looks within the entry shown
fill("DealerWnd/EDT_SEARCH", "Town")
tap("DealerWnd/BTN_SEARCH")
wait_until(function() return control("DealerWnd/BTN_SELL1").shown and not control("DealerWnd/BTN_SELL2").shown end,
    nil, "one order found")
expect(control("DealerWnd/BTN_SELL1").enabled, "Bob's order can be bought")
-- The price of a lot stays within its column, short of the count beside it.
local price = wait_until(function() return find_text("1 @ 30 gold") end, nil, "the price of a lot")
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

-- Bob takes his order back while Hero is buying from it: Hero gets nothing, pays nothing, and is told so.
local heroScrollsNow, bobScrolls = count("Hero", "town_scroll"), count("Bob", "town_scroll")
heroGold = gold("Hero")
tap("DealerWnd/BTN_SELL1")
wait_for("MarketBuy")
server("market", "Bob", "cancel")
wait_until(function() return count("Bob", "town_scroll") == bobScrolls + 3 end, nil, "Bob's scrolls back")
tap("MarketBuy/OK")
wait_gone("MarketBuy")
wait_for("SeverReqMessageBox")
wait_until(function() return find_text("That order is gone.") end, nil, "the purchase refused")
screenshot("gone")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
expect_equal(count("Hero", "town_scroll"), heroScrollsNow, "no scroll for Hero")
expect_equal(gold("Hero"), heroGold, "nothing paid")
server("market", "Bob", "sell", "8", "30")
tap("DealerWnd/BTN_SEARCH")
wait_until(function() return control("DealerWnd/BTN_SELL1").shown end, nil, "Bob's scrolls again")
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
wait_for_text("You have no orders on the market.")
expect(not control("DealerWnd/CANCEL").enabled, "nothing to cancel on an empty page")

-- Bob asks for three potions at 4 gold each, and Hero sells them from the bag that the sell dialog opens beside itself.
local heroPotions, bobPotions = count("Hero", "health_potion_s"), count("Bob", "health_potion_s")
heroGold, bobGold = gold("Hero"), gold("Bob")
bot_market("Bob", "ask", SMALL_HEALTH, 3, 4)
wait_until(function() return gold("Bob") == bobGold - 12 - 1 end, nil, "Bob's order and its fee")
tap("DealerWnd/BTN_BUYLIST")
tap_text("Potions")
wait_until(function() return control("DealerWnd/BTN_BUY1").shown end, nil, "Bob's buy order")
expect(not control("DealerWnd/BTN_BUY2").shown, "one buy order")
expect(control("DealerWnd/BTN_BUY1").enabled, "another's order can be filled")
-- The wanted row shows the item's icon and its name, within the name's column.
wait_until(function() return cell_item("DealerWnd/ITEM1") == SMALL_HEALTH end, nil, "the wanted item's icon")
local name = wait_until(function() return find_text("Small Health", "DealerWnd") end, nil, "the wanted item's name")
expect(name.x + name.width / 2 < control("DealerWnd/ORDER_LIST").x - 390 + 168, "the name within its column")
screenshot("wanted")
tap("DealerWnd/BTN_BUY1")
wait_for("MarketSell")
wait_for("Package")
tap("MarketSell/OK")
wait_for_text("Put the wanted item onto the cell first.")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
tap_tip_button(wait_in_package(TOWN_SCROLL), "Use")
wait_for_text("Bob asks for another item.")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
expect_equal(cell_item("MarketSell/ITEM"), 0, "no scroll for a potion order")
tap_tip_button(wait_in_package(SMALL_HEALTH), "Use")
wait_until(function() return cell_item("MarketSell/ITEM") == SMALL_HEALTH end, nil, "the potions in the cell")
expect_equal(text_of("MarketSell/NAME"), "Small Health Potion")
expect_equal(text_of("MarketSell/TOTAL_VALUE"), "12", "the three wanted, not the whole stack")
screenshot("sell")
tap("MarketSell/OK")
wait_gone("MarketSell")
wait_gone("Package") -- it opened with the dialog
wait_until(function() return count("Bob", "health_potion_s") == bobPotions + 3 end, nil, "Bob's potions")
expect_equal(count("Hero", "health_potion_s"), heroPotions - 3, "Hero's potions sold")
expect_equal(gold("Hero"), heroGold + 12, "Hero paid")
wait_until(function() return find_text("No orders here.") end, nil, "the filled order gone from the list")

-- Hero asks for twenty potions, and Bob sells into the order: Hero's Wanted page shows what is still wanted, though
-- Hero's purse does not change with the sale.
tap("DealerWnd/BTN_DBUY")
wait_for("DelegateBuy")
fill("DelegateBuy/COMBO_ITEM/comboBox_edit", "Small Health")
tap_text("Small Health Potion")
fill("DelegateBuy/EDT_PRICE", "1")
fill("DelegateBuy/EDT_COUNT", "20")
tap("DelegateBuy/OK")
wait_until(function() return (text_of("MessageBox/MessageText") or ""):find("Ask to buy Small Health Potion x20, 1 piece a lot, at 1 each (gold), 20 in all (gold)?", 1, true) end, nil, "the confirmation")
tap("MessageBox/MessageBox_OK")
wait_gone("DelegateBuy")
tap("DealerWnd/BTN_SHOWALL")
local function wanted()
    return eval("return GUI:ListBoxGetString(" .. control("DealerWnd/ORDER_LIST").handle .. ", 0, 2)")
end
wait_until(function() return wanted() == "20" end, nil, "Hero's order on the Wanted page")
local bobHas = count("Bob", "health_potion_s")
server("market", "Bob", "fill", "Health")
local sold = bobHas - count("Bob", "health_potion_s")
expect(sold > 0 and sold < 20, "Bob sold part of what Hero asks for")
wait_until(function() return wanted() == tostring(20 - sold) end, nil, "the count still wanted")
screenshot("wanted-filled")

-- Hero asks to cancel the scrolls' order, and Bob buys them all up while the question stands: the page read again
-- beneath it holds only the potions' order, yet the answer is about the scrolls, and the potions stay wanted.
server("market", "Bob", "cancel") -- the rest of his own scrolls
local heroScrolls = count("Hero", "town_scroll")
server("market", "Hero", "sell", "8", "2")
wait_until(function() return count("Hero", "town_scroll") == 0 end, nil, "the scrolls on the market")
tap("DealerWnd/BTN_MINELIST")
wait_until(function() return find_text("selling") and find_text("buying") end, nil, "Hero's two orders")
wait(300) -- the Wanted page asked again when the scrolls left the bag; its late answer draws nothing here
expect(not is_shown("DealerWnd/ITEM1") and not is_shown("DealerWnd/BTN_BUY1"), "no row of the Wanted page")
tap_text("selling")
tap("DealerWnd/CANCEL")
wait_for("MessageBox")
server("market", "Bob", "buy", "Town", tostring(heroScrolls))
wait_until(function() return not find_text("selling") end, nil, "the page read again under the question")
tap("MessageBox/MessageBox_OK")
wait_for("SeverReqMessageBox")
wait_until(function() return find_text("That order has been filled already.") end, nil, "the seller told")
screenshot("filled")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
expect(find_text("buying"), "the potions' order not cancelled")
