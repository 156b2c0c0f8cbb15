-- Away from the market square the stall button says where stalls are kept. There Hero keeps a stall of two priced
-- items: Bob buys one, Hero hears of it, his gold and sale log change, and the stall ends. Then Bob keeps a stall, Hero
-- visits it by tapping Bob, buys one piece, and the window closes with it.

local TOWN_SCROLL, HEALTH_POTION = 8, 1

quick_enter()
place("Hero", "village", 30, 30)
open_package()
tap("Package/Baitan")
wait_for("SeverReqMessageBox")
-- It says where the square is, by its map and a cell that the mini-map's reading shows.
expect_equal(text_of("SeverReqMessageBox/MessageText"),
    "Stalls may only be set up in the market square of Willow Village, around 11,18.")
screenshot("away")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
expect(not is_shown("GameStall"), "no stall away from the square")
tap("Package/Close")
wait_gone("Package")

place("Hero", "village", 10, 18)
local bob = bot_enter("Bob", { job = 2, gender = 2 })
server("place", "Bob", "village", "12", "18")
wait_until(function() return role(bob) end, nil, "the second player")

local function gold(who)
    return tonumber(server("gold", who))
end
local function count(who, item)
    return tonumber(server("count", who, item))
end
local heroGold, bobGold = gold("Hero"), gold("Bob")

-- The package's stall button asks for a place; the server's answer opens the stall window.
open_package()
tap("Package/Baitan")
wait_for("GameStall")

-- Two items, each priced in its dialog. The scroll's price is in gold, the box that the dialog opens with: a tap on it
-- keeps it.
tap_tip_button(wait_in_package(TOWN_SCROLL), "Use")
wait_for("StallPrice")
type_text("40")  -- the price field has the keyboard from the start
expect_equal(text_of("StallPrice/Price"), "40", "the price typed")
tap("StallPrice/Check0")
wait(200)
screenshot("gold")
press("Enter") -- as OK
wait_gone("StallPrice")
wait_until(function() return cell_item("GameStall/Item0") == TOWN_SCROLL end, nil, "the scroll on the stall")
-- Given up with Escape, the potions do not stay on a slot without a price.
tap_tip_button(wait_in_package(HEALTH_POTION), "Use")
wait_for("StallPrice")
wait_until(function() return cell_item("GameStall/Item1") == HEALTH_POTION end, nil, "the potions waiting for a price")
press("Escape")
wait_gone("StallPrice")
expect(is_shown("GameStall"), "the stall stays open")
wait_until(function() return cell_item("GameStall/Item1") == 0 end, nil, "the slot empty again")
-- The potions through the picker: the tap on its cell leaves the next tap to the button.
tap("GameStall/UploadItem")
wait_for("GameStallUpload")
local pick
for index = 0, 9 do
    local path = "GameStallUpload/PakageItem" .. index
    if control(path) and cell_item(path) == HEALTH_POTION then
        pick = path
        break
    end
end
tap(expect(pick, "the potions among the picker's items"))
wait(500)
screenshot("pick")
tap("GameStallUpload/EquipUpload")
wait_for("StallPrice")
fill("StallPrice/Price", "3")
tap("StallPrice/OK")
wait_gone("StallPrice")
tap("GameStallUpload/Close")
wait_gone("GameStallUpload")
wait_until(function() return cell_item("GameStall/Item1") == HEALTH_POTION end, nil, "the potions on the stall")
wait_until(function() return text_of("GameStall/ItemPrice") == "3 gold" end, nil, "the chosen item's price")
screenshot("setup")
tap("GameStall/StartStall")
wait_until(function() return bot_received("Bob", "TradeStallNtf") == 1 end, nil, "Bob seeing the stall")
wait_until(function() return text_of("GameStall/StartStall") == "Update" end, nil, "the stall open")

-- Bob buys one scroll; the seller hears of it.
expect_equal(server("stall", "Bob", "buy", "Hero", tostring(TOWN_SCROLL), "1"), "closed", "Bob keeps no stall")
wait_until(function() return gold("Hero") == heroGold + 40 end, nil, "Hero paid")
expect_equal(gold("Bob"), bobGold - 40, "Bob's gold")
expect_equal(count("Bob", "town_scroll"), 4, "Bob's scrolls")
wait_for_system_line("Bob bought 1 x Town Scroll from your stall.")
tap("GameStall/Log")
wait_for("StallLog")
wait_until(function() return find_text("Bob bought 1 x Town Scroll for 40 gold.") end, nil, "the sale in the log")
screenshot("log")
tap("GameStall/Log")
wait_gone("StallLog")

tap("GameStall/EndStall")
wait_gone("GameStall")
wait_until(function() return bot_received("Bob", "TradeStallCloseNtf") == 1 end, nil, "the stall closed")

-- Bob's stall, visited by tapping him.
heroGold, bobGold = gold("Hero"), gold("Bob")
local heroScrolls, bobScrolls = count("Hero", "town_scroll"), count("Bob", "town_scroll")
local potionsBefore = count("Hero", "health_potion_s")
expect_equal(server("stall", "Bob", "open", "Bob's corner", tostring(HEALTH_POTION), "2", "gold", tostring(TOWN_SCROLL), "25", "gold"),
    "open", "Bob's stall")
wait(300)
tap(role(bob))
wait_for("VisitStallNew")
wait_until(function() return text_of("VisitStallNew/Edit0") == "Bob" end, nil, "the owner")
-- A row shows what all its pieces cost, and the list says so.
wait_until(function() return text_of("VisitStallNew/ItemList/Price0") == "20 gold" end, nil, "ten potions at 2")
expect(find_text("Goods, sold by the piece; a row shows what all its pieces cost"), "the list's heading")
expect(control("VisitStallNew/ItemList/Item1").shown, "the second row")
expect(not control("VisitStallNew/ItemList/Item2").shown, "no third row")
expect(not control("VisitStallNew/Buy").enabled, "nothing to buy before a choice")
tap("VisitStallNew/ItemList/ItemBtn1")
wait_until(function() return text_of("VisitStallNew/Price") == "25 gold" end, nil, "the unit price")
wait_until(function() return find_text("4 / 99") end, nil, "the stack in the tip")
expect(control("VisitStallNew/Buy").enabled, "a chosen item can be bought")

-- The amount is what the player types: emptied, the field stays empty, and the next digit is the amount.
tap("VisitStallNew/AmountEdit")
press("Backspace")
wait_until(function() return text_of("VisitStallNew/AmountEdit") == "" end, nil, "the emptied amount")
expect_equal(text_of("VisitStallNew/TotalPrice"), "", "no total without an amount")
tap("VisitStallNew/Buy")
wait_for_text("Enter how many to buy.")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
tap("VisitStallNew/AmountEdit")
type_text("1")
wait_until(function() return text_of("VisitStallNew/TotalPrice") == "25 gold" end, nil, "one scroll")
expect_equal(text_of("VisitStallNew/AmountEdit"), "1", "the amount typed")
tap("VisitStallNew/Buy")
wait_for("MessageBox")
wait_until(function() return find_text("25 gold") end, nil, "the sum and its currency apart")
screenshot("question")
tap("MessageBox/MessageBox_Cancle")
wait_gone("MessageBox")
fill("VisitStallNew/AmountEdit", "9")
wait_until(function() return text_of("VisitStallNew/AmountEdit") == "4" end, nil, "no more than the stall has")
tap("VisitStallNew/SubCountButton")
wait_until(function() return text_of("VisitStallNew/TotalPrice") == "75 gold" end, nil, "three scrolls")
screenshot("visit")
tap("VisitStallNew/Buy")
wait_for("MessageBox")
tap("MessageBox/MessageBox_OK")
wait_until(function() return gold("Bob") == bobGold + 75 end, nil, "Bob paid")
expect_equal(gold("Hero"), heroGold - 75, "Hero's gold")
expect_equal(count("Hero", "town_scroll"), heroScrolls + 3, "Hero's scrolls")
expect_equal(count("Bob", "town_scroll"), bobScrolls - 3, "Bob's scrolls")
wait_until(function() return text_of("VisitStallNew/ItemList/Price1") == "25 gold" end, nil, "one scroll left")
wait_until(function() return find_text("1 / 99") end, nil, "the tip's stack after the purchase")
expect(not find_text("4 / 99"), "no tip of the stack before")
screenshot("bought")

-- Short of gold, the refusal comes whole, in front of the stall.
local spare = gold("Hero") - 10
server("gold", "Hero", tostring(-spare))
tap("VisitStallNew/ItemList/ItemBtn0")
fill("VisitStallNew/AmountEdit", "10")
wait_until(function() return text_of("VisitStallNew/TotalPrice") == "20 gold" end, nil, "ten potions")
tap("VisitStallNew/Buy")
wait_for("MessageBox")
tap("MessageBox/MessageBox_OK")
wait_for("SeverReqMessageBox")
wait_until(function() return find_text("You do not carry that much gold.") end, nil, "the whole refusal")
screenshot("poor")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
server("gold", "Hero", tostring(spare))
expect_equal(gold("Hero"), heroGold - 75, "nothing paid for the refusal")
expect_equal(count("Hero", "health_potion_s"), potionsBefore, "no potions for the refusal")

-- The last scroll, bought: its row says so and offers nothing more.
tap("VisitStallNew/ItemList/ItemBtn1")
tap("VisitStallNew/Buy")
wait_for("MessageBox")
tap("MessageBox/MessageBox_OK")
wait_until(function() return text_of("VisitStallNew/ItemList/Price1") == "Sold out" end, nil, "the scrolls sold out")
expect_equal(count("Hero", "town_scroll"), heroScrolls + 4, "Hero's last scroll")
expect_equal(count("Bob", "town_scroll"), bobScrolls - 4, "Bob's scrolls gone")
expect_equal(gold("Bob"), bobGold + 100, "Bob paid for four")
expect(not control("VisitStallNew/Buy").enabled, "nothing left to buy")
expect(not find_text("1 / 99"), "no tip of the stack sold")
tap("VisitStallNew/ItemList/ItemBtn1")
wait(100)
expect_equal(text_of("VisitStallNew/Price"), "", "a sold-out row is not chosen")
expect(not control("VisitStallNew/Buy").enabled, "still nothing to buy")
screenshot("soldout")

-- The stall closes while Hero looks at it: a box says so, and takes the tap that was meant for Buy.
local buy = control("VisitStallNew/Buy")
server("stall", "Bob", "close")
wait_gone("VisitStallNew")
wait_for_text("The stall is no longer here.")
screenshot("closed")
tap(buy.x, buy.y)
expect(is_shown("MessageBox"), "the box, not the skill bar, took the tap")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
