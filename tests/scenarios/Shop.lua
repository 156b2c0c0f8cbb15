-- Buying from Mira, one piece and several, selling to her, a repair at Borin's, and the warehouse with items and gold.

local SMALL_HEALTH, SMALL_MANA, IRON_SWORD = 1, 4, 101
local CLOTHES_SITE = 5

quick_enter{name = "Ann", job = 1}

local function gold()
    return tonumber(server("gold", "Ann"))
end

-- The shop stands in for the talk.
talk_to("merchant", "Show me your goods")
wait_for("NpcShop")
wait_gone("NpcTalk")
expect_equal(text_of("NpcShop/Name0"), "Small Health Potion")
expect_equal(text_of("NpcShop/PageEdit"), "1 / 1")
expect(not is_shown("NpcShop/ItemBtn6"), "no seventh goods")
expect_equal(text_of("NpcShop/GlodEdit"), "500")
expect_equal(text_of("NpcShop/Level0"), "", "a potion has no level to show")
expect(not is_shown("NpcShop/EmptyNotice"), "goods to show")

-- The buttons of the chosen goods: each buys in its own way, and none covers another.
local buttons = { "buyGold_Btn", "buyBindGold_Btn", "GoldBulkBuy", "BindGoldBulkBuy" }
for i, name in ipairs(buttons) do
    local a = control("NpcShop/" .. name)
    expect(a and a.shown, name .. " shown")
    for j = i + 1, #buttons do
        local b = control("NpcShop/" .. buttons[j])
        local apart = math.abs(a.x - b.x) * 2 >= a.width + b.width or math.abs(a.y - b.y) * 2 >= a.height + b.height
        expect(apart, name .. " clear of " .. buttons[j])
    end
end
expect(not is_shown("NpcShop/GoldBuy") and not is_shown("NpcShop/BindGoldBuy"), "no second Buy button")

-- One piece
local before = gold()
tap("NpcShop/ItemBtn0")
expect_equal(text_of("NpcShop/name"), "Small Health Potion")
expect_equal(text_of("NpcShop/price"), "10")
screenshot("shop")
tap("NpcShop/buyGold_Btn")
wait_until(function() return gold() == before - 10 end, nil, "the price to be paid")
wait_until(function() return text_of("NpcShop/GlodEdit") == tostring(before - 10) end, nil, "the gold shown")
expect_equal(server("count", "Ann", "health_potion_s"), "11")

-- The total follows a typed amount, and a purchase beyond the purse is refused in a box over the shop.
fill("NpcShop/amount", "2")
expect_equal(text_of("NpcShop/totalPrice"), "20", "the total of two potions")
fill("NpcShop/amount", "999")
expect_equal(text_of("NpcShop/totalPrice"), "9990", "the total as typed")
tap("NpcShop/buyGold_Btn")
wait_for("SeverReqMessageBox")
wait_until(function() return find_text("You cannot afford that.") end, nil, "the refusal says why")
screenshot("refused")
tap("SeverReqMessageBox/Button0")
wait_gone("SeverReqMessageBox")
expect_equal(gold(), before - 10, "nothing paid for the refused purchase")
expect_equal(server("count", "Ann", "health_potion_s"), "11", "nothing given for it")
fill("NpcShop/amount", "1")

-- Several, through the bulk-buy dialog
tap("NpcShop/ItemBtn2")
tap("NpcShop/GoldBulkBuy")
wait_for("NpcShopBulkBuy")
-- The count field that shows its caret takes digits at once, without a tap.
press("Backspace")
type_text("7")
expect_equal(text_of("NpcShopBulkBuy/BulkCount"), "7", "digits typed before a tap")
fill("NpcShopBulkBuy/BulkCount", "005")
expect_equal(text_of("NpcShopBulkBuy/BulkCount"), "5", "the leading zeros go")
expect_equal(text_of("NpcShopBulkBuy/BulkPrice"), "50 gold")
screenshot("bulk")
tap("NpcShopBulkBuy/Purchase")
wait_gone("NpcShopBulkBuy")
wait_until(function() return gold() == before - 60 end, nil, "five potions to be paid")
expect_equal(server("count", "Ann", "mana_potion_s"), "15")
-- Mira has no second-hand goods.
tap("NpcShop/TaobaoPage")
wait_until(function() return not is_shown("NpcShop/ItemBtn0") end, nil, "the empty second-hand page")
expect_equal(text_of("NpcShop/PageEdit"), "0 / 0")
expect(is_shown("NpcShop/EmptyNotice"), "the empty page says so")
expect_equal(text_of("NpcShop/EmptyNotice"), "Nothing second-hand is for sale here.")
-- The goods' details go with their page, with their coins, and nothing can be bought here.
expect_equal(text_of("NpcShop/name") .. text_of("NpcShop/amount"), "", "the goods' details on the empty page")
expect(not is_shown("NpcShop/priceIcon") and not is_shown("NpcShop/totalIcon"), "no coins without prices")
expect(not is_shown("NpcShop/AmountHead") and not is_shown("NpcShop/amount"), "no amount without goods")
expect(not is_shown("NpcShop/TotalHead"), "no total without goods")
expect(not control("NpcShop/buyGold_Btn").enabled, "no purchase from an empty page")
expect(not control("NpcShop/buyBindGold_Btn").enabled, "bound gold for second-hand goods")
screenshot("second-hand")
tap("NpcShop/ShopPage")
wait_until(function() return is_shown("NpcShop/ItemBtn0") end, nil, "the goods again")
expect(control("NpcShop/buyGold_Btn").enabled, "the goods can be bought again")
tap("NpcShop/ItemBtn0")
wait_until(function() return is_shown("NpcShop/priceIcon") end, nil, "the chosen goods' price with its coins")
expect(is_shown("NpcShop/AmountHead") and is_shown("NpcShop/amount") and is_shown("NpcShop/TotalHead"),
       "the amount and the total with the chosen goods")
expect_equal(text_of("NpcShop/PageEdit"), "1 / 1")
expect(not is_shown("NpcShop/EmptyNotice"), "the goods again, without the notice")
tap("NpcShop/Close")
wait_gone("NpcShop")
open_package()
wait_in_package(SMALL_MANA, 15)
wait_in_package(SMALL_HEALTH, 11)
tap("Package/Close")
wait_gone("Package")

-- Selling the town scrolls
talk_to("merchant", "I have something to sell")
wait_for("FixSellItemGUI")
expect_equal(text_of("FixSellItemGUI/OK"), "Sell")
expect_equal(text_of("FixSellItemGUI/Gold"), tostring(gold()), "the purse beside the offer")
local function row_of(name)
    for row = 0, 29 do
        if is_shown("FixSellItemGUI/ItemName" .. row) and text_of("FixSellItemGUI/ItemName" .. row) == name then
            return row
        end
    end
end
before = gold()
local sold = "Town Scroll"
tap("FixSellItemGUI/ItemBack" .. expect(row_of(sold), "the scrolls in the list"))
expect_equal(text_of("FixSellItemGUI/name"), sold)
wait_until(function() return text_of("FixSellItemGUI/Edit"):find("The merchant pays: ", 1, true) end, nil, "the offer")
local offer = tonumber(text_of("FixSellItemGUI/Edit"):match("(%d+)$"))
expect(offer > 0, "an offer")
screenshot("sell")
tap("FixSellItemGUI/OK")
wait_until(function() return gold() == before + offer end, nil, "the merchant to pay")
wait_until(function() return text_of("FixSellItemGUI/Gold") == tostring(before + offer) end, nil, "the purse shown")
wait_until(function() return row_of(sold) == nil end, nil, "the list without them")
expect_equal(server("count", "Ann", "town_scroll"), "0")
tap("FixSellItemGUI/Close")
wait_gone("FixSellItemGUI")

-- A repair of the worn clothes, which come first
server("wear", "Ann", CLOTHES_SITE, 4000)
talk_to("smith", "Mend my gear")
wait_for("FixSellItemGUI")
expect_equal(text_of("FixSellItemGUI/OK"), "Repair")
expect_equal(text_of("FixSellItemGUI/Title"), "Repair", "the smith's window named for its work")
expect(is_shown("FixSellItemGUI/Equip0"), "the worn clothes are marked")
before = gold()
tap("FixSellItemGUI/ItemBack0")
wait_until(function() return text_of("FixSellItemGUI/Edit"):find("Repair costs: ", 1, true) end, nil, "the cost")
local cost = tonumber(text_of("FixSellItemGUI/Edit"):match("(%d+)$"))
expect(cost > 0, "a cost")
screenshot("repair")
tap("FixSellItemGUI/OK")
wait_until(function() return gold() == before - cost end, nil, "the smith to be paid")
tap("FixSellItemGUI/ItemBack0")
wait_until(function() return text_of("FixSellItemGUI/Edit") == "Repair costs: 0" end, nil, "nothing left to mend")
tap("FixSellItemGUI/Close")
wait_gone("FixSellItemGUI")

-- The warehouse takes a package item and gold, and gives them back; the bag may be opened after the talk.
talk_to("merchant", "Open my storage chest")
wait_for("WareHouse")
wait(600) -- as long as the talk rests after the tap that chose the storage
open_package()
expect_equal(text_of("WareHouse/CountEdit"), "0")
tap(wait_in_package(IRON_SWORD))
wait_for("GUITipBase0/Use")
expect_equal(text_of("GUITipBase0/Use"), "Store")
screenshot("store")
tap("GUITipBase0/Use")
wait_gone("GUITipPanel")
wait_until(function() return cell_item("WareHouse/Item0") == IRON_SWORD end, nil, "the sword in the warehouse")
expect_equal(find_in_package(IRON_SWORD), nil, "the sword has left the package")

before = gold()
tap("WareHouse/SaveMoney")
wait_for("WareHouseMoney")
expect_equal(text_of("WareHouseMoney/Edit1"), tostring(before))
-- Its title is drawn as every window's is.
local title, usual = find_text("Put gold in", "WareHouseMoney"), find_text(text_of("WareHouse/Title"), "WareHouse/Title")
expect(title and usual and title.height == usual.height, "the title's size")
-- The field takes digits without a tap, and OK on nothing asks for an amount.
type_text("7")
expect_equal(text_of("WareHouseMoney/Edit2"), "7", "digits typed at once")
fill("WareHouseMoney/Edit2", "0")
tap("WareHouseMoney/Ok")
wait_for_text("Enter an amount of gold.")
expect(is_shown("WareHouseMoney/Ok"), "the dialog waits for an amount")
fill("WareHouseMoney/Edit2", tostring(before + 1))
tap("WareHouseMoney/Ok")
wait_for("WareHouseMoney_MessageBox")
tap("WareHouseMoney_MessageBox/MessageBox_OK")
fill("WareHouseMoney/Edit2", "100")
screenshot("deposit")
press("Enter") -- as OK
wait_gone("WareHouseMoney")
wait_until(function() return text_of("WareHouse/CountEdit") == "100" end, nil, "the gold stored")
expect_equal(gold(), before - 100)
screenshot("warehouse")
expect_caption_fits("WareHouse/SaveMoney", "Store")
expect_caption_fits("WareHouse/OutMoney", "Take")

tap("WareHouse/Item0")
expect_caption_fits("GUITipBase0/WarehouseBack", "Take")
tap("GUITipBase0/WarehouseBack")
wait_gone("GUITipPanel")
wait_in_package(IRON_SWORD)
wait_until(function() return cell_item("WareHouse/Item0") == 0 end, nil, "the warehouse cell to empty")

tap("WareHouse/OutMoney")
wait_for("WareHouseMoney")
tap("WareHouseMoney/Max")
expect_equal(text_of("WareHouseMoney/Edit2"), "100")
tap("WareHouseMoney/Ok")
wait_until(function() return text_of("WareHouse/CountEdit") == "0" end, nil, "the gold taken out")
expect_equal(gold(), before)

-- The vault shows forty of its cells at a time.
tap("WareHouse/Close")
wait_gone("WareHouse")
talk_to("merchant", "Open my vault")
wait_for("AdvWareHouse")
wait(600)
tap_tip_button(wait_in_package(IRON_SWORD), "Use")
wait_until(function() return cell_item("AdvWareHouse/Item0") == IRON_SWORD end, nil, "the sword in the vault")
tap("AdvWareHouse/VaultPage1")
wait_until(function() return cell_item("AdvWareHouse/Item0") == 0 end, nil, "the second page")
screenshot("vault")
tap("AdvWareHouse/VaultPage0")
tap_tip_button(wait_until(function() return cell_item("AdvWareHouse/Item0") == IRON_SWORD and "AdvWareHouse/Item0" end),
               "AdvWarehouseBack")
wait_in_package(IRON_SWORD)

-- Walking away closes it.
place("Ann", "village", 30, 30)
wait_gone("AdvWareHouse")
