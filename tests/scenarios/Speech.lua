-- What a player says stands whole in a bubble over its head.

local NEAR = 1

quick_enter{name = "Ann"}
local bob = bot_enter("Bob")
wait_until(function() return role(bob) end, nil, "Bob")
local start = role(bob)
bot_step("Bob", start.column + 1, start.row)
wait_until(function() return role(bob).column == start.column + 1 end, nil, "Bob beside Ann")
wait(500)
local words = "Meet me by the old mill after sunset, bring two torches, a rope and the map that Elder Rowan gave "
    .. "you, and tell nobody in the village where we are going tonight, not even Borin the smith."
bot_say("Bob", NEAR, words)
-- Its last line, apart from the chat's lines.
wait_until(function()
    for _, text in ipairs(visible_texts()) do
        if text == "smith." then return true end
    end
end, nil, "the bubble's last line")
screenshot("bubble")

-- The bubbles lie under every name: Ann's, whose head stands beside Bob's and may be lifted into his bubble, stays
-- readable while he speaks. Labels come in the order in which they are drawn.
local function drawn_at(wanted)
    for index, text in ipairs(visible_texts()) do
        if text == wanted then return index end
    end
end
expect(drawn_at("Ann") > drawn_at("smith."), "Ann's name drawn over Bob's bubble")
expect(drawn_at("Bob") > drawn_at("smith."), "Bob's name drawn over his bubble")
