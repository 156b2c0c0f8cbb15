-- Master and marriage, asked at the elder: the player asks a second player to be her master, and that player asks
-- her in turn, to be his master and to marry him; each question is refused once and then accepted.

quick_enter{name = "Ilse", job = 2}
bot_enter("Oren")

local function choose(label)
    wait_for_text(label)
    wait(600) -- the talk rests for half a second after a tap
    tap_text(label)
end

-- Her question goes out through the elder's form and the input box. His quest comes first.
eval('CL:AutoFindPathByNPCKeyName("elder", 0)')
tap("TaskOperationDlg/Confirm")
wait_gone("TaskOperationDlg")
wait(200)
eval("CL:SetPlayerAutoQuest(0)") -- or the player would set out for the smith
eval('CL:AutoFindPathByNPCKeyName("elder", 0)')
wait_for("NpcTalk")
choose("Ask someone to be my master")
wait_for("InputBox")
wait_for_text("Whom do you ask to be your master?")
screenshot("ask-master")
fill("InputBox/TextEdit", "Oren")
tap("InputBox/ConfirmBtn")
wait_until(function() return bot_question("Oren") == "Ilse asks you to be their master." end, nil, "Oren asked")
bot_answer("Oren", true)
wait_for_text("Oren is now your master.")
expect_equal(server("bond", "Ilse", "master"), "Oren", "her master")

-- His questions come to her as a box that she answers; gives what he hears of her answer.
local function asked(form, question, accept)
    bot_form("Oren", form, { "Ilse" })
    wait_for("MessageBox")
    wait_for_text(question .. " Do you accept?")
    local heard = bot_received("Oren", "ErrorNtf")
    if not accept then
        screenshot(form == "求婚表单" and "proposal" or "master-request")
    end
    tap(accept and "MessageBox/MessageBox_OK" or "MessageBox/MessageBox_Cancle")
    wait_gone("MessageBox")
    wait_until(function() return bot_received("Oren", "ErrorNtf") > heard end, nil, "Oren to hear the answer")
    return bot_notice("Oren")
end

expect_equal(asked("求婚表单", "Oren asks you to marry them.", false), "Ilse said no.")
expect_equal(server("bond", "Ilse", "spouse"), "", "no wedding")
screenshot("refused")
expect_equal(asked("求婚表单", "Oren asks you to marry them.", true), "Ilse and you are married.")
expect_equal(server("bond", "Ilse", "spouse"), "Oren", "her spouse")
expect_equal(server("bond", "Oren", "spouse"), "Ilse", "his spouse")

expect_equal(asked("拜师表单", "Oren asks you to be their master.", false), "Ilse said no.")
expect_equal(asked("拜师表单", "Oren asks you to be their master.", true), "Ilse is now your master.")
expect_equal(server("bond", "Oren", "master"), "Ilse", "his master")
