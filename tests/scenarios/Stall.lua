-- Away from the market square the stall button says where stalls are kept. There Hero keeps a stall of two priced
-- items: Bob buys one, Hero hears of it, his gold and sale log change, and the stall ends. Then Bob keeps a stall, Hero
-- visits it by tapping Bob, buys one piece, and the window closes with it.

local TOWN_SCROLL, HEALTH_POTION = 8, 1

quick_enter()
place("Hero", "village", 30, 30)
open_package()
tap("Package/Baitan")
wait_for_text("Stalls may only be set up in the market square.")
expect(is_shown("SeverReqMessageBox"), "the answer in front of the package")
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
tap("StallPrice/OK")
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
wait_until(function() return text_of("GameStall/ItemPrice") == "Gold 3" end, nil, "the chosen item's price")
screenshot("setup")
tap("GameStall/StartStall")
wait_until(function() return bot_received("Bob", "TradeStallNtf") == 1 end, nil, "Bob seeing the stall")
wait_until(function() return text_of("GameStall/StartStall") == "Update" end, nil, "the stall open")

-- Bob buys one scroll; the seller hears of it.
expect_equal(server("stall", "Bob", "buy", "Hero", tostring(TOWN_SCROLL), "1"), "closed", "Bob keeps no stall")
wait_until(function() return gold("Hero") == heroGold + 40 end, nil, "Hero paid")
expect_equal(gold("Bob"), bobGold - 40, "Bob's gold")
expect_equal(count("Bob", "town_scroll"), 4, "Bob's scrolls")
wait_for_text("Bob bought 1 Town Scroll from your stall.")
tap("GameStall/Log")
wait_for("StallLog")
wait_until(function() return find_text("Bob bought 1 Town Scroll for 40 gold.") end, nil, "the sale in the log")
screenshot("log")
tap("GameStall/Log")
wait_gone("StallLog")

tap("GameStall/EndStall")
wait_gone("GameStall")
wait_until(function() return bot_received("Bob", "TradeStallCloseNtf") == 1 end, nil, "the stall closed")

-- Bob's stall, visited by tapping him.
heroGold, bobGold = gold("Hero"), gold("Bob")
expect_equal(server("stall", "Bob", "open", "Bob's corner", tostring(HEALTH_POTION), "2", "gold", tostring(TOWN_SCROLL), "25", "gold"),
    "open", "Bob's stall")
wait(300)
tap(role(bob))
wait_for("VisitStallNew")
wait_until(function() return text_of("VisitStallNew/Edit0") == "Bob" end, nil, "the owner")
-- A row shows what its whole stack costs.
wait_until(function() return text_of("VisitStallNew/ItemList/Price0") == "Gold 20" end, nil, "ten potions at 2")
expect(control("VisitStallNew/ItemList/Item1").shown, "the second row")
expect(not control("VisitStallNew/ItemList/Item2").shown, "no third row")
tap("VisitStallNew/ItemList/ItemBtn1")
wait_until(function() return text_of("VisitStallNew/Price") == "Gold 25" end, nil, "the unit price")
wait_until(function() return find_text("4 / 99") end, nil, "the stack in the tip")
fill("VisitStallNew/AmountEdit", "9")
wait_until(function() return text_of("VisitStallNew/AmountEdit") == "4" end, nil, "no more than the stall has")
tap("VisitStallNew/SubCountButton")
wait_until(function() return text_of("VisitStallNew/TotalPrice") == "Gold 75" end, nil, "three scrolls")
screenshot("visit")
tap("VisitStallNew/Buy")
wait_for("MessageBox")
screenshot("question")
tap("MessageBox/MessageBox_OK")
wait_until(function() return gold("Bob") == bobGold + 75 end, nil, "Bob paid")
expect_equal(gold("Hero"), heroGold - 75, "Hero's gold")
wait_until(function() return text_of("VisitStallNew/ItemList/Price1") == "Gold 25" end, nil, "one scroll left")
wait_until(function() return find_text("1 / 99") end, nil, "the tip's stack after the purchase")
expect(not find_text("4 / 99"), "no tip of the stack before")
screenshot("bought")

server("stall", "Bob", "close")
wait_gone("VisitStallNew")
