-- Where clicks and keys go when a dialog comes or goes: quick clicks on a button that closes its dialog, a quest offer
-- that comes while the chat is open, and a drag from the bag onto the warehouse.

local FAR = 180000
local POTION = 1

local function tap_character(title)
    local label = wait_until(function() return find_text(title) end, FAR, title)
    tap(label.x, label.y + 60)
end

enter_world{name = "Rin", job = 1, gender = 2}

-- Three quick clicks on Accept: the first takes the quest and closes the dialog, the others go nowhere, not to the
-- chat lines beneath it.
tap_character("Village Elder")
wait_for("TaskOperationDlg/Confirm", FAR)
local accept = control("TaskOperationDlg/Confirm")
local lines = control("ChatWindowEXHide")
expect(math.abs(accept.y - lines.y) < lines.height / 2 + accept.height / 2, "the button over the chat lines")
local accepted = server_received("QuestAccept")
click(accept)
wait(40)
click(accept)
wait(40)
click(accept)
frames(3)
screenshot("after-quick-clicks")
expect_equal(server_received("QuestAccept"), accepted + 1, "one acceptance")
expect(not is_shown("ChatWindow/ChatInputEdit"), "the chat opened under the closed dialog")

-- An offer that comes while the chat is open comes over it: its Accept takes a tap where the two overlap.
wait(1000)
tap("ChatWindowEXHide/ChatContentRE")
wait_for("ChatWindow/ChatInputEdit")
wait_for_text("Borin", FAR)
wait(600) -- links rest for half a second
tap_text("Borin")
wait_for("TaskOperationDlg/Finish", FAR)
screenshot("offer-over-chat")
local finish = control("TaskOperationDlg/Finish")
local chat = control("ChatWindow")
expect(math.abs(finish.y - chat.y) < chat.height / 2, "the Finish button over the chat")
local finished = server_received("QuestAccomplish")
tap(finish)
-- Sooner than the automatic press after its stand wait.
wait_until(function() return server_received("QuestAccomplish") == finished + 1 end, 1500, "the hand-in")
tap("ChatWindow/Close")
wait_gone("ChatWindow/ChatInputEdit")

-- The picture question comes up over the open quest log, and stays over it when the log is touched.
open_quest_log()
server("question", "Rin", "30")
wait_for("QuestionWnd/Send")
local list, question = control("QuestDlg/QuestList"), control("QuestionWnd")
local beside
for _, corner in ipairs({ { -1, -1 }, { -1, 1 }, { 1, -1 }, { 1, 1 } }) do
    local point = { x = list.x + corner[1] * (list.width / 2 - 10), y = list.y + corner[2] * (list.height / 2 - 10) }
    if math.abs(point.x - question.x) > question.width / 2 or math.abs(point.y - question.y) > question.height / 2 then
        beside = beside or point
    end
end
expect(beside, "a place of the quest list beside the question")
tap(beside)
frames(3)
screenshot("question-over-log")
local first, second = server("question_pair", "Rin"):match("(%d+) (%d+)")
local picture = control("QuestionWnd/BitImage")
for _, cell in ipairs({ tonumber(first), tonumber(second) }) do
    tap(picture.x - picture.width / 2 + (cell % 4) * 128 + 64, picture.y - picture.height / 2 + math.floor(cell / 4) * 128 + 64)
end
expect(control("QuestionWnd/Send").enabled, "the question to take the taps over the log")
tap("QuestionWnd/Send")
wait_gone("QuestionWnd")
tap("QuestDlg/Close")
wait_gone("QuestDlg")

-- A potion dragged from the bag onto the warehouse goes in, as the tip's Store would put it; a drop on a full one
-- says why.
eval('CL:AutoFindPathByNPCKeyName("merchant", 0)')
wait_for("NpcTalk")
wait_for_text("Open my storage chest")
wait(600)
tap_text("Open my storage chest")
wait_for("WareHouse")
wait(600)
open_package()
local potion = wait_in_package(POTION)
local moves = server_received("ItemMove")
drag(potion, control("WareHouse/Item3"))
wait_until(function() return cell_item("WareHouse/Item0") == POTION end, nil, "the potion in the warehouse")
expect_equal(server_received("ItemMove"), moves + 1, "one move")
screenshot("dragged-into-warehouse")
