-- An announcement rolls in over the world, shows its title and text, rolls out, and can be played once more; a
-- touch ends one at once.

quick_enter { name = "Herald", job = 1 }

server("announce", "Festival tonight", "Lanterns in the village square at dusk.")
wait_until(function() return is_shown("AnnPlayWnd") end, 3000, "the banner")
wait_for_text("Festival tonight")
wait_for_text("Lanterns in the village square")
screenshot("showing")
-- It goes by itself, and the replay button comes.
wait_until(function() return not is_shown("AnnPlayWnd") end, 15000, "the banner gone")
wait_until(function() return is_shown("AnnReplayWnd/AnnReplayBtnEx") end, 3000, "the replay button")
-- It keeps clear of the menu's button, its caption and its open panel.
local function box(c)
    return { left = c.x - c.width / 2, right = c.x + c.width / 2, top = c.y - c.height / 2, bottom = c.y + c.height / 2 }
end
local function apart(a, b)
    return a.right <= b.left or b.right <= a.left or a.bottom <= b.top or b.bottom <= a.top
end
tap("MenuWnd/MenuToggle")
wait_for("MenuWnd/MenuPanel")
local replay = box(control("AnnReplayWnd/AnnReplayBtnEx"))
for what, other in pairs{ button = control("MenuWnd/MenuToggle"), caption = find_text("Menu"),
    panel = control("MenuWnd/MenuPanel") } do
    expect(apart(replay, box(other)), "the replay button over the menu's " .. what)
end
screenshot("replay-beside-menu")
tap("MenuWnd/MenuToggle")
wait_gone("MenuWnd/MenuPanel")
screenshot("replay-button")
tap("AnnReplayWnd/AnnReplayBtnEx")
expect(not is_shown("AnnReplayWnd"), "the button hides")
wait_for_text("Festival tonight")
screenshot("replayed")
-- The replay is the last time: afterwards it is forgotten.
wait_until(function() return not is_shown("AnnPlayWnd") end, 15000, "the replay over")
wait(500)
expect(not is_shown("AnnReplayWnd"), "no second replay")

-- A touch on the text ends an announcement at once, and the next queued one follows.
server("announce", "First", "One.")
server("announce", "Second", "Two.")
wait_for_text("One.")
tap("AnnPlayWnd/AnnDescRichEdit")
wait_for_text("Two.", 5000)

-- A title longer than its field shows its beginning, as the achievement's own does.
wait_until(function() return not is_shown("AnnPlayWnd") end, 15000, "the second over")
server("announce", "Lantern festival tonight", "Bring a lantern.")
wait_for_text("Bring a lantern.")
expect_equal(text_of("AnnPlayWnd/TitleEdit"), "Lantern festival")
server("set", "Herald", "level", 5)
wait_until(function() return text_of("AnnPlayWnd/TitleEdit") == "New achievement" end, 30000, "the achievement's title")
screenshot("achievement")
