-- The practice server as a program of its own on a world file, as a player who plays from a clone runs it. A role
-- gains a level and gold, stores a potion and gold, takes a quest, makes Bob a friend, joins his family, puts scrolls
-- on the market beside Bob's order and has a mail; then it buys at Mira's and trades with Bob. The server is killed
-- with kill -9 right after the trade, starts again on the same file, and the role is found as the server last told
-- it. Then the same after a normal stop.

local SMALL_HEALTH = 1
local world = data_path() .. "kept/world.sqlite"

server_spawn{ world = world }
quick_enter{ name = "Keeper", job = 1 }
local bob = bot_enter("Bob", { account = "alice", password = "alice123" })

server("exp", "Keeper", "5000")
server("gold", "Keeper", "1629")

-- The first quest of the chain, taken from the tracker. Every wait ends on what it waits for, and gives up only after
-- a minute of the wall clock (lib/Basics.lua), which a busy machine never takes.
wait_until(function() return text_of("singleEdit1"):find("(New)", 1, true) end, nil, "the offer in the tracker")
wait(600) -- the tracker's links rest for half a second, on the clock that the client keeps
tap("TaskWindow/singleBtn1")
wait_for("TaskOperationDlg/Confirm")
tap("TaskOperationDlg/Confirm")
wait_until(function() return text_of("singleEdit1"):find("Talk to Borin", 1, true) end, nil, "the quest taken")
-- The tap on the tracker set the automatic questing going, which would hand the quest in; a step of the player's own
-- ends it, so that the quest stays under way.
local function step_aside()
    local me = role()
    for _, offset in ipairs({ { 1, 0 }, { 0, 1 }, { -1, 0 }, { 0, -1 } }) do
        local target = cell(me.column + offset[1], me.row + offset[2])
        if not target.blocked then
            tap(target)
            return me.map, me.column + offset[1], me.row + offset[2]
        end
    end
    error("no free cell beside the player")
end
wait_at(step_aside())

-- A potion and fifty gold into the warehouse.
talk_to("merchant", "Open my storage chest")
wait_for("WareHouse")
wait(600) -- as long as the talk rests after the tap that chose the storage
open_package()
tap(wait_in_package(SMALL_HEALTH))
tap("GUITipBase0/Use")
wait_gone("GUITipPanel")
wait_until(function() return cell_item("WareHouse/Item0") == SMALL_HEALTH end, nil, "the potion stored")
tap("WareHouse/SaveMoney")
wait_for("WareHouseMoney")
fill("WareHouseMoney/Edit2", "50")
tap("WareHouseMoney/Ok")
wait_until(function() return text_of("WareHouse/CountEdit") == "50" end, nil, "the gold stored")
tap("WareHouse/Close")
wait_gone("WareHouse")
if is_shown("Package") then
    tap("Package/Close")
end

-- A friend: Bob adds Keeper, who adds him back from the offer.
bot_add_friend("Bob", "Keeper")
wait_for("MessageBox/MessageBox_OK")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")
wait_for_text("You have added Bob to your friends.")

-- A family that Bob founds, and Keeper joins from the list of families.
bot_family("Bob", "found", "Oak")
tap_menu("FamilyBtn")
wait_for("FamilyListWnd/ApplyBtn_0")
wait_until(function() return control("FamilyListWnd/ApplyBtn_0").enabled end, nil, "applying to Oak")
tap("FamilyListWnd/ApplyBtn_0")
wait_for_text("Your application has been sent.")
bot_family("Bob", "accept", server("guid", "Keeper"))
wait_until(function() return server("family_of", "Keeper") == "Oak" end, nil, "Keeper in Oak")
if is_shown("FamilyListWnd") then
    tap("FamilyListWnd/CloseBtn")
    wait_gone("FamilyListWnd")
end

-- Keeper's scrolls on the market, Bob's order for potions, and a mail with gold and potions for Keeper.
server("market", "Keeper", "sell", "8", "20")
bot_market("Bob", "ask", SMALL_HEALTH, 4, 5)
wait_until(function() return server("market", "Bob", "orders") == "1" end, nil, "Bob's order")
server("mail", "Keeper", "Welcome", "100", tostring(SMALL_HEALTH), "2")

-- What the server says, and what the client shows, of everything that must last.
local function state()
    return table.concat({
        "level " .. server("get", "Keeper", "level"),
        "gold " .. server("gold", "Keeper"),
        "potions " .. server("count", "Keeper", "health_potion_s"),
        "scrolls " .. server("count", "Keeper", "town_scroll"),
        "Bob's gold " .. server("gold", "Bob"),
        "Bob's scrolls " .. server("count", "Bob", "town_scroll"),
        "family " .. server("family_of", "Keeper") .. " " .. server("family_title_of", "Keeper"),
        "Bob's family " .. server("family_of", "Bob") .. " " .. server("family_title_of", "Bob"),
        "orders " .. server("market", "Keeper", "orders") .. " and " .. server("market", "Bob", "orders"),
        "mails " .. server("mails", "Keeper"),
    }, ", ")
end

-- A purchase, and at once a trade: Keeper's gold for Bob's scrolls.
talk_to("merchant", "Show me your goods")
wait_for("NpcShop")
local before = tonumber(server("gold", "Keeper"))
tap("NpcShop/ItemBtn0")
tap("NpcShop/buyGold_Btn")
wait_until(function() return text_of("NpcShop/GlodEdit") == tostring(before - 10) end, nil, "the purchase told")
tap("NpcShop/Close")
wait_gone("NpcShop")

eval("CL:DoTrade('" .. bob .. "')")
wait_until(function() return bot_received("Bob", "TradeP2PRequestNtf") == 1 end, nil, "the request")
server("trade", "Bob", "answer", "Keeper", "1")
wait_for("ItemExchange")
server("trade", "Bob", "put", "8")
server("trade", "Keeper", "gold", "70")
server("trade", "Bob", "lock", "1")
server("trade", "Keeper", "lock", "1")
server("trade", "Bob", "confirm")
server("trade", "Keeper", "confirm")
wait_gone("ItemExchange")
local told = state()
server_kill(9)

local function find_it_all_again(how)
    server_spawn{ world = world }
    quick_enter{ name = "Keeper" }
    bot_enter("Bob", { account = "alice", password = "alice123" })
    expect_equal(state(), told, "after " .. how)
    wait_until(function() return text_of("singleEdit1"):find("Talk to Borin", 1, true) end, nil,
        "the quest under way after " .. how)
    talk_to("merchant", "Open my storage chest")
    wait_for("WareHouse")
    wait_until(function() return text_of("WareHouse/CountEdit") == "50" end, nil, "the stored gold after " .. how)
    expect_equal(cell_item("WareHouse/Item0"), SMALL_HEALTH, "the stored potion after " .. how)
    screenshot(how:gsub(" ", "-"))
    tap("WareHouse/Close")
    wait_gone("WareHouse")
    wait_for_text("Oak [Member]")
    tap_menu("FriendWindowBtn")
    wait_for("FriendWindow")
    local friends = control("FriendWindow/FriendLB").handle
    wait_until(function() return eval("return GUI:ListBoxGetString(" .. friends .. ", 0, 0)") == "Bob" end, nil,
        "Bob on the friend list after " .. how)
    screenshot("friends-" .. how:gsub(" ", "-"))
    tap("FriendWindow/CloseBtn")
    wait_gone("FriendWindow")
end

find_it_all_again("kill -9")
server_kill(15)
find_it_all_again("a normal stop")
server_kill(15)
