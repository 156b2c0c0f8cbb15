-- What an @ line answers: the server says which commands a player has, here none of its own but the client's.

local INPUT = "ChatWindow/ChatInputEdit"

local function shows(text)
    return text_of("ChatWindow/ChatContentRE"):find(text, 1, true) ~= nil
end

local function say(line)
    fill(INPUT, line)
    press("Enter")
end

quick_enter()
tap("ChatWindowEXHide/ChatContentRE")
wait_for(INPUT)
say("@help")
wait_until(function() return shows("@version shows its version") end, nil, "the commands that a player has")
screenshot("help")
wait(1100)
say("@level 20")
wait_until(function() return shows("@help lists the commands") end, nil, "the way to the list")
