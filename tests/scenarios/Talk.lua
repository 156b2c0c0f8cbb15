-- A talk with options, one that is a form, and the server's message box.

quick_enter{name = "Ann"}

local function choose(label)
    wait_for_text(label)
    wait(600) -- the talk rests for half a second after a tap
    tap_text(label)
end

local function address(npc)
    eval(("CL:AutoFindPathByNPCKeyName(%q, 0)"):format(npc))
end

-- While the elder has a quest on offer, the quest dialog stands in for his talk. The title over his head is his too.
wait_for_text("Village Elder")
wait(300)
tap(find_text("Village Elder"))
tap("TaskOperationDlg/Confirm")
wait_gone("TaskOperationDlg")
wait(200)
eval("CL:SetPlayerAutoQuest(0)") -- or the player would set out for the smith
address("elder")
wait_for("NpcTalk")
expect_equal(text_of("NpcNameEdit"), "Elder Rowan")
screenshot("options")

choose("Tell me about the village")
wait(1000)
expect(is_shown("NpcTalk"), "the next page outlasts the option that led to it")
choose("Back")

choose("Sign the guest book")
fill("NpcTalk/Entry", "Ann <was> here")
screenshot("form")
tap("NpcTalk/Sign")
wait_for_text("Ann was here")
tap("NpcTalk/Close")
wait_gone("NpcTalk")

address("elder")
choose("Take me to Mistwood")
wait_gone("NpcTalk")
screenshot("question")
tap("SeverReqMessageBox/Close")
wait(200)
expect_equal(server_received("MsgDlgAck"), 0, "answers after closing the box")

address("elder")
choose("Take me to Mistwood")
tap("SeverReqMessageBox/Button0")
wait_at("forest", 8, 38)

-- A talk ends when the player is out of reach.
address("ranger")
wait_for("NpcTalk")
place("Ann", "forest", 20, 39)
wait_gone("NpcTalk")
