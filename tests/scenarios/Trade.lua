-- Two players trade: asked from the menu on the other's head, Bob accepts, Hero puts a town scroll and gold in, both
-- lock and confirm, and the scroll and gold change hands. Then a second trade is cancelled and moves nothing.

local TOWN_SCROLL = 8

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")

local function count(who)
    return tonumber(server("count", who, "town_scroll"))
end
local function gold(who)
    return tonumber(server("gold", who))
end
local scrolls, heroGold, bobGold = count("Hero"), gold("Hero"), gold("Bob")
expect(scrolls > 0, "the starter scrolls")

-- The request, from the player menu.
tap(role(bob))
wait_for("OtherRoleHeadInfo")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("交  易") end, nil, "the player menu")
tap_text("交  易")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 1 end, nil, "the request")
server("trade", "Bob", "answer", "Hero", "1")
wait_for("ItemExchange")
wait_for("Package")
expect_equal(text_of("ItemExchange/EditTargetName"), "Bob", "the partner")
expect(not control("ItemExchange/ExchangeOk").enabled, "no confirming before both lock")

-- Hero offers a stack of scrolls and some gold; Bob offers a little gold.
tap_tip_button(wait_in_package(TOWN_SCROLL), "Use")
wait_until(function() return cell_item("ItemExchange/SelfItem1") == TOWN_SCROLL end, nil, "the scroll offered")
wait_until(function() return bot_received("Bob", "TradeP2PArrangeNtf") == 1 end, nil, "Bob seeing the scroll")
fill("ItemExchange/WndInputMoney", tostring(heroGold + 1))
tap("ItemExchange/InputMoneyOK")
wait_for_text("You do not carry that much gold.")
fill("ItemExchange/WndInputMoney", "50")
tap("ItemExchange/InputMoneyOK")
wait_until(function() return text_of("ItemExchange/SelfGold") == "50" end, nil, "the gold offered")
server("trade", "Bob", "gold", "7")
wait_until(function() return text_of("ItemExchange/TargetGold") == "7" end, nil, "Bob's gold")

-- Both lock; only then may Hero confirm.
tap("ItemExchange/SelfLock")
wait_until(function() return text_of("ItemExchange/SelfLock") == "Unlock" end, nil, "the own lock")
expect(not control("ItemExchange/ExchangeOk").enabled, "Bob has not locked yet")
server("trade", "Bob", "lock", "1")
wait_until(function() return control("ItemExchange/ExchangeOk").enabled end, nil, "confirming allowed")
screenshot("locked")
tap("ItemExchange/ExchangeOk")
wait_until(function() return not control("ItemExchange/ExchangeOk").enabled end, nil, "the own confirmation")
expect_equal(count("Hero"), scrolls, "nothing moves before Bob confirms")
server("trade", "Bob", "confirm")
wait_gone("ItemExchange")
expect_equal(count("Hero"), 0, "Hero's scrolls")
expect_equal(count("Bob"), 2 * scrolls, "Bob's scrolls")
expect_equal(gold("Hero"), heroGold - 50 + 7, "Hero's gold")
expect_equal(gold("Bob"), bobGold - 7 + 50, "Bob's gold")

-- A second trade, asked through the script interface, that Hero cancels: nothing moves.
heroGold, bobGold = gold("Hero"), gold("Bob")
eval("CL:DoTrade('" .. bob .. "')")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 2 end, nil, "the second request")
server("trade", "Bob", "answer", "Hero", "1")
wait_for("ItemExchange")
server("trade", "Bob", "put", tostring(TOWN_SCROLL))
wait_until(function() return cell_item("ItemExchange/TargetItem1") == TOWN_SCROLL end, nil, "Bob's scroll offered")
fill("ItemExchange/WndInputMoney", "20")
tap("ItemExchange/InputMoneyOK")
wait_until(function() return text_of("ItemExchange/SelfGold") == "20" end, nil, "the gold offered")
screenshot("offer")
tap("ItemExchange/ExchangeCancel")
wait_gone("ItemExchange")
wait_for_text("The trade was cancelled.")
expect_equal(count("Hero"), 0, "Hero has no scrolls")
expect_equal(count("Bob"), 2 * scrolls, "Bob keeps his")
expect_equal(gold("Hero"), heroGold, "Hero's gold")
expect_equal(gold("Bob"), bobGold, "Bob's gold")
