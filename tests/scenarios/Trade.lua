-- Two players trade: asked from the menu on the other's head, Bob accepts, Hero offers his town scrolls from the trade
-- window's copy of his bag and gold through its money panel, both lock and confirm, and the scrolls and gold change
-- hands. Then a second trade is cancelled and moves nothing.

local TOWN_SCROLL = 8
local MOONLEAF = 501

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")

local function count(who)
    return tonumber(server("count", who, "town_scroll"))
end
local function gold(who)
    return tonumber(server("gold", who))
end
server("give", "Hero", "moonleaf", 1)
local scrolls, heroGold, bobGold = count("Hero"), gold("Hero"), gold("Bob")
expect(scrolls > 0, "the starter scrolls")

-- The cell of the trade window's copy of the bag that shows the template.
local function in_bag_copy(id)
    return wait_until(function()
        for index = 0, 39 do
            local path = "ItemExchange/PakageView/Item" .. index
            if cell_item(path) == id then
                return path
            end
        end
    end, 3000, "item " .. id .. " in the copy of the bag")
end

-- A tap on a cell also shows the item's tip, a few frames later, which the next tap closes.
local function close_tip()
    wait_for("GUITipPanel")
    for _, button in ipairs { "Discard", "Split", "Use" } do
        expect(not control("GUITipBase0/" .. button), "no " .. button .. " on a bag item's tip in a trade")
    end
    tap(4, 360)
    wait_gone("GUITipPanel")
end

local function offer_gold(amount)
    tap("ItemExchange/InputMoneyBtn")
    wait_for("ItemExchange/InputMoneyWnd")
    -- The amount's field has the keys as soon as the panel opens.
    type_text(tostring(amount))
    expect_equal(text_of("ItemExchange/InputMoneyWnd/WndInputMoney"), tostring(amount), "the amount typed at once")
    tap("ItemExchange/InputMoneyWnd/InputMoneyOK")
end

-- The request, from the player menu.
tap(role(bob))
wait_for("OtherRoleHeadInfo")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Trade") end, nil, "the player menu")
tap_text("Trade")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 1 end, nil, "the request")
server("trade", "Bob", "answer", "Hero", "1")
wait_for("ItemExchange")
expect(not is_shown("Package"), "the trade window has its own copy of the bag")
expect_equal(text_of("ItemExchange/EditTargetName"), "Bob", "the partner")
expect(not control("ItemExchange/ExchangeOk").enabled, "no confirming before both lock")
-- The partner's mark is a picture that reads "Not locked", dim, until Bob locks.
expect(not control("ItemExchange/TargetLock").enabled and not find_text("Locked"), "no Locked before Bob locks")

-- Taps on the window itself, off its controls, do nothing; one beside it, or the escape key, asks first, and the escape
-- key answers that question no, as its Cancel does.
for _, at in ipairs { { 180, 591 }, { 150, 690 }, { 700, 40 } } do
    tap(at[1], at[2])
    frames(3)
    expect(is_shown("ItemExchange") and not is_shown("MessageBox"), "a tap on the window at " .. at[1] .. ", " .. at[2])
end
expect(role() and not role().busy, "a tap on the window walks nowhere")
for _, ask in ipairs { function() tap(8, 360) end, function() press("Escape") end } do
    ask()
    wait_until(function() return text_of("MessageBox/MessageText") == "Cancel the trade?" end, nil, "the question")
    press("Escape")
    wait_gone("MessageBox")
    expect(is_shown("ItemExchange"), "the question answered, the trade still open")
end
expect(is_shown("ItemExchange") and server_received("TradeP2PClose") == 0, "the trade goes on")

-- Hero offers a stack of scrolls and some gold; Bob offers a little gold.
tap(in_bag_copy(TOWN_SCROLL))
wait_until(function() return cell_item("ItemExchange/SelfItem1") == TOWN_SCROLL end, nil, "the scroll offered")
wait_until(function() return bot_received("Bob", "TradeP2PArrangeNtf") == 1 end, nil, "Bob seeing the scroll")
close_tip()
-- The offered scroll is marked as held by the trade, in words that the trade's lock does not use.
expect(find_text("In use", "ItemExchange") and not find_text("Locked"), "the offered item in use, nothing locked yet")
screenshot("offered")
-- An item that may not change hands is refused in the server's notice, which Enter closes as its OK does, though the
-- tapped cell was the last window to take a tap.
tap(in_bag_copy(MOONLEAF))
wait_until(function() return find_text("Moonleaf cannot be traded.", "SeverReqMessageBox") end, nil, "the refusal")
screenshot("untradable")
press("Enter")
wait_gone("SeverReqMessageBox")
expect_equal(server_received("TradeP2PArrange"), 2, "the refused item offered once")
close_tip()
-- More than he carries is refused, and the panel stays for mending; the field takes digits only.
-- What the trade window refuses is told in a box over it, not in the line of notices that the window covers.
-- The escape key dismisses such a notice, as its button does.
local function refused(text, dismiss)
    wait_until(function() return text_of("MessageBox/MessageText") == text end, nil, "the box: " .. text)
    screenshot("refused")
    if dismiss then
        dismiss()
    else
        tap("MessageBox/MessageBox_OK")
    end
    wait_gone("MessageBox")
end

offer_gold(tostring(heroGold + 1))
refused("You do not carry that much gold.")
expect(is_shown("ItemExchange/InputMoneyWnd"), "a refused amount may be mended")
screenshot("money")
expect_equal(server_received("TradeP2PGold"), 0, "a refused amount sent")
for typed, kept in pairs { ["-5"] = "5", ["12abc"] = "12" } do
    fill("ItemExchange/InputMoneyWnd/WndInputMoney", typed)
    expect_equal(text_of("ItemExchange/InputMoneyWnd/WndInputMoney"), kept, "what the field keeps of " .. typed)
end
offer_gold(50)
wait_gone("ItemExchange/InputMoneyWnd")
wait_until(function() return text_of("ItemExchange/SelfGold") == "50" end, nil, "the gold offered")
server("trade", "Bob", "gold", "7")
wait_until(function() return text_of("ItemExchange/TargetGold") == "7" end, nil, "Bob's gold")

-- Both lock; only then may Hero confirm. A locked offer takes neither items nor gold.
tap("ItemExchange/SelfLock")
wait_until(function() return text_of("ItemExchange/SelfLock") == "Unlock" end, nil, "the own lock")
tap(in_bag_copy(TOWN_SCROLL))
close_tip()
offer_gold(60)
refused("Unlock your offer to change it.", function() press("Escape") end)
expect(is_shown("ItemExchange"), "the escape that dismissed the notice leaves the trade alone")
tap("ItemExchange/InputMoneyWnd/InputMoneyCancel")
wait_gone("ItemExchange/InputMoneyWnd")
expect_equal(server_received("TradeP2PGold"), 1, "the locked offer's gold")
expect_equal(server_received("TradeP2PArrange"), 2, "the locked offer's item")
expect(not control("ItemExchange/ExchangeOk").enabled, "Bob has not locked yet")
-- A change to Bob's offer takes Hero's lock off, and he is told in a box, which Enter closes as its OK and Escape as
-- its Close, before the trade beneath, though the field of the money panel put away had the keys last.
local answers = server_received("MsgDlgAck")
for _, round in ipairs { { gold = "8", key = "Enter", answered = 1 }, { gold = "9", key = "Escape", answered = 0 } } do
    if text_of("ItemExchange/SelfLock") == "Lock" then
        tap("ItemExchange/SelfLock")
        wait_until(function() return text_of("ItemExchange/SelfLock") == "Unlock" end, nil, "locked again")
    end
    server("trade", "Bob", "gold", round.gold)
    wait_for_text("Bob changed the offer, so both sides are unlocked.")
    screenshot("unlocked")
    expect(find_text("changed the offer", "SeverReqMessageBox") ~= nil, "told in a box over the window")
    press(round.key)
    wait_gone("SeverReqMessageBox")
    frames(3)
    expect(is_shown("ItemExchange") and not is_shown("MessageBox"), round.key .. " leaves the trade alone")
    expect_equal(server_received("MsgDlgAck"), answers + round.answered, "the notice answered by " .. round.key)
    answers = server_received("MsgDlgAck")
    wait_until(function() return text_of("ItemExchange/SelfLock") == "Lock" end, nil, "the lock taken off")
    expect_equal(text_of("ItemExchange/TargetGold"), round.gold, "Bob's new offer")
end
server("trade", "Bob", "lock", "1")
frames(3)
expect(not control("ItemExchange/ExchangeOk").enabled, "no trade on a lock that was taken off")
tap("ItemExchange/SelfLock")
wait_until(function() return text_of("ItemExchange/SelfLock") == "Unlock" end, nil, "the own lock again")
wait_until(function() return control("ItemExchange/ExchangeOk").enabled end, nil, "confirming allowed")
expect(control("ItemExchange/TargetLock").enabled, "the partner's lock lit")
screenshot("locked")
tap("ItemExchange/ExchangeOk")
wait_until(function() return not control("ItemExchange/ExchangeOk").enabled end, nil, "the own confirmation")
expect_equal(count("Hero"), scrolls, "nothing moves before Bob confirms")
server("trade", "Bob", "confirm")
wait_gone("ItemExchange")
expect_equal(count("Hero"), 0, "Hero's scrolls")
expect_equal(count("Bob"), 2 * scrolls, "Bob's scrolls")
expect_equal(gold("Hero"), heroGold - 50 + 9, "Hero's gold")
expect_equal(gold("Bob"), bobGold - 9 + 50, "Bob's gold")

-- A second trade, asked through the script interface, that Hero cancels: nothing moves.
heroGold, bobGold = gold("Hero"), gold("Bob")
eval("CL:DoTrade('" .. bob .. "')")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 2 end, nil, "the second request")
server("trade", "Bob", "answer", "Hero", "1")
wait_for("ItemExchange")
server("trade", "Bob", "put", tostring(TOWN_SCROLL))
wait_until(function() return cell_item("ItemExchange/TargetItem1") == TOWN_SCROLL end, nil, "Bob's scroll offered")
offer_gold(20)
wait_until(function() return text_of("ItemExchange/SelfGold") == "20" end, nil, "the gold offered")
screenshot("offer")
tap("ItemExchange/ExchangeCancel")
wait_gone("ItemExchange")
wait_for_text("The trade was cancelled.")
expect_equal(count("Hero"), 0, "Hero has no scrolls")
expect_equal(count("Bob"), 2 * scrolls, "Bob keeps his")
expect_equal(gold("Hero"), heroGold, "Hero's gold")
expect_equal(gold("Bob"), bobGold, "Bob's gold")

-- A further trade that Bob takes up, in which Hero offers that much gold.
local function trade_offering(amount, requests)
    heroGold, bobGold = gold("Hero"), gold("Bob")
    eval("CL:DoTrade('" .. bob .. "')")
    wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == requests end, nil, "the request")
    server("trade", "Bob", "answer", "Hero", "1")
    wait_for("ItemExchange")
    offer_gold(amount)
    wait_until(function() return text_of("ItemExchange/SelfGold") == tostring(amount) end, nil, "the gold offered")
end

-- Both confirm at once: the trade goes through once.
trade_offering(30, 3)
server("trade", "Bob", "lock", "1")
tap("ItemExchange/SelfLock")
wait_until(function() return control("ItemExchange/ExchangeOk").enabled end, nil, "confirming allowed")
server("trade", "Bob", "confirm")
tap("ItemExchange/ExchangeOk")
wait_gone("ItemExchange")
expect_equal(gold("Hero"), heroGold - 30, "Hero's gold, once")
expect_equal(gold("Bob"), bobGold + 30, "Bob's gold, once")

-- Bob leaves the world in the middle of a trade: the window closes and nothing moves.
trade_offering(40, 4)
bot_leave("Bob")
wait_gone("ItemExchange")
wait_for_text("The trade was cancelled.")
expect_equal(gold("Hero"), heroGold, "Hero keeps his gold")
