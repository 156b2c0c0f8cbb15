-- What the player gets or changes is said in the chat: a pick-up, gear put on, a sale, a quest handed in with its
-- rewards, the attack mode.

local SWORD = 101

local function says(text)
    wait_until(function() return text_of("ChatWindowEXHide/ChatContentRE"):find(text, 1, true) end, nil, text)
end

quick_enter{name = "Ann", job = 1}
server("clear_monsters", "village")
place("Ann", "village", 20, 14)
server("drop", "iron_ore", "village", 21, 14)
wait(500)
tap(cell(21, 14))
says("You pick up Iron Ore.")

open_package()
tap_tip_button(wait_in_package(SWORD), "Use")
says("You put on Iron Sword.")
screenshot("gear")
tap("Package/Close")

eval('CL:AutoFindPathByNPCKeyName("merchant", 0)')
wait_for("NpcTalk")
wait_for_text("I have something to sell")
wait(600) -- the talk rests for half a second after a tap
tap_text("I have something to sell")
wait_for("FixSellItemGUI")
for row = 0, 29 do
    if is_shown("FixSellItemGUI/ItemName" .. row) and text_of("FixSellItemGUI/ItemName" .. row) == "Iron Ore" then
        tap("FixSellItemGUI/ItemBack" .. row)
        break
    end
end
wait_until(function() return text_of("FixSellItemGUI/Edit"):find("The merchant pays: ", 1, true) end, nil, "the offer")
local offer = text_of("FixSellItemGUI/Edit"):match("(%d+)$")
tap("FixSellItemGUI/OK")
says("You sell Iron Ore for " .. offer .. " gold.")
tap("FixSellItemGUI/Close")

-- The first quest, handed in at the smith.
wait_until(function() return text_of("singleEdit1"):find("(New)", 1, true) end)
wait(600)
tap("TaskWindow/singleBtn1")
wait_for("TaskOperationDlg/Confirm", 30000)
tap("TaskOperationDlg/Confirm")
wait_for_text("(Ready)")
wait(600)
tap("TaskWindow/singleBtn1")
wait_for("TaskOperationDlg/Finish", 30000)
tap("TaskOperationDlg/Finish")
says("Quest done: A Word with the Smith.")
says("You receive 200 experience, 100 gold, Bronze Helmet and Refine Stone.")
screenshot("quest")

tap("AttackMode")
wait_for("PKNotic/Btn")
tap("PKNotic/Btn")
says("Attack mode: Free PK.")
