-- The picture question: a right answer, a wrong one after asking for another picture, and one left to time out.

quick_enter { name = "Quiz", job = 1 }

local function cell_point(cell)
    local picture = wait_for("QuestionWnd/BitImage")
    local left, top = picture.x - picture.width / 2, picture.y - picture.height / 2
    return { x = left + (cell % 4) * 128 + 64, y = top + math.floor(cell / 4) * 128 + 64 }
end

local function pair()
    local first, second = server("question_pair", "Quiz"):match("(%d+) (%d+)")
    return tonumber(first), tonumber(second)
end

local function wait_line(text)
    wait_until(function() return find_text(text) end, 3000, text)
end

server("question", "Quiz", "30")
wait_for("QuestionWnd/Send")
expect(not control("QuestionWnd/Send").enabled, "nothing chosen yet")
local first, second = pair()
tap(cell_point(first))
tap(cell_point(second))
expect(control("QuestionWnd/Send").enabled, "two cells chosen")
screenshot("chosen")
tap("QuestionWnd/Send")
wait_gone("QuestionWnd")
wait_line("Right: those two are alike.")

-- Another picture forgets the cells chosen on the first.
server("question", "Quiz", "30")
wait_for("QuestionWnd/Send")
first, second = pair()
tap(cell_point(first))
tap(cell_point(second))
tap("QuestionWnd/Change")
wait_until(function() return not control("QuestionWnd/Send").enabled end, 2000, "the choice forgotten")
local now_first, now_second = pair()
local wrong = 0
while wrong == now_first or wrong == now_second do
    wrong = wrong + 1
end
tap(cell_point(now_first))
tap(cell_point(wrong))
tap("QuestionWnd/Send")
wait_gone("QuestionWnd")
wait_line("Wrong: those two are not alike.")

-- Time runs out: the window says so, sends nothing, and its other button only closes it.
server("question", "Quiz", "3")
wait_for("QuestionWnd/Send")
wait_for_text("Time left: ")
wait(4500)
wait_for_text("Time is up.")
expect_equal(text_of("QuestionWnd/Change"), "Close")
screenshot("timed-out")
local sent = server_received("CaptchaAck")
tap("QuestionWnd/Change")
wait_gone("QuestionWnd")
expect_equal(server_received("CaptchaAck"), sent, "nothing sent after the time")

-- A question that comes while a timed-out one is still shown asks anew: its button asks for another picture again.
server("question", "Quiz", "3")
wait_for("QuestionWnd/Send")
wait(4500)
wait_for_text("Time is up.")
server("question", "Quiz", "30")
wait_for_text("Time left: ")
expect_equal(text_of("QuestionWnd/Change"), "New picture")
screenshot("asked-again")
sent = server_received("CaptchaAck")
tap("QuestionWnd/Change")
wait_until(function() return server_received("CaptchaAck") == sent + 1 end, 2000, "another picture asked for")
expect(is_shown("QuestionWnd"), "the question stays")
