-- Two players become friends and talk in a chat window of their own: lines both ways, the window minimised to the bar
-- and restored from it, and the whole conversation again after the window was closed and reopened.

quick_enter()
local bob = bot_enter("Bob", { job = 2, gender = 2 })
wait_until(function() return role(bob) end, nil, "the second player")

tap(role(bob))
wait_for("OtherRoleHeadInfo")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Add as friend") end, nil, "the player menu")
tap_text("Add as friend")
wait_for_text("You have added Bob to your friends.")
-- Bob's menu no longer offers him as a friend; the rest of it stays.
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Copy name") end, nil, "the player menu again")
expect(not find_text("Add as friend"), "no offer to add a friend again")
screenshot("friend-menu")
tap(4, 360)
wait_until(function() return not find_text("Copy name") end, nil, "the menu closed")

-- The chat, from the menu on the listed friend.
tap_menu("FriendWindowBtn")
wait_for("FriendWindow")
tap_text("Bob")
wait_until(function() return find_text("Chat") end, nil, "the friend menu")
tap_text("Chat")
wait_for("FriendChatWnd_Bob")
wait_until(function() return text_of("FriendChatWnd_Bob/NameEdit") == "Bob" end, nil, "the partner's card")
expect_equal(text_of("FriendChatWnd_Bob/ProfessionEdit"), "Mage", "the partner's profession")
local title, minimise = control("FriendChatWnd_Bob/Title"), control("FriendChatWnd_Bob/MinBtn")
expect(title.x + title.width / 2 <= minimise.x - minimise.width / 2, "the title clear of the minimise button")
tap("FriendWindow/CloseBtn")
wait_gone("FriendWindow")

fill("FriendChatWnd_Bob/FriendChatWndInputEdit", "Hello Bob")
tap("FriendChatWnd_Bob/ChatSendBtn")
wait_until(function() return bot_heard("Bob", 7) == "Hello Bob" end, nil, "Bob to hear the line")
expect_equal(text_of("FriendChatWnd_Bob/FriendChatWndInputEdit"), "", "the emptied input line")
-- Markup in Bob's line neither links nor opens anything.
bot_friend_say("Bob", "Hero", "Hi Hero#UILINK<STR:open,WND:Package>#, how are you?")
wait_for_text("Hi Hero, how are you?")
screenshot("chat")
-- The input line has a row of its own, above the buttons.
local input = control("FriendChatWndInputEdit")
for _, button in ipairs { "ChatRecordBtn", "ChatCloseBtn", "ChatSendBtn" } do
    local below = control(button)
    expect(input.y + input.height / 2 <= below.y - below.height / 2, "the input line clear of " .. button)
end

-- Minimised, Bob's next line makes his name on the bar blink; a tap brings the chat back.
tap("FriendChatWnd_Bob/MinBtn")
wait_gone("FriendChatWnd_Bob")
wait_for("FriendChatMinWnd/Btn_0")
expect_equal(text_of("FriendChatMinWnd/Btn_0"), "Bob", "the minimised chat")
bot_friend_say("Bob", "Hero", "Still there?")
wait(1200)
screenshot("minimised")
tap("FriendChatMinWnd/Btn_0")
wait_for("FriendChatWnd_Bob")
wait_for_text("Still there?")
expect(not is_shown("FriendChatMinWnd/Btn_0"), "the bar to empty")

-- Closed and opened again, the window shows every line, and so does its history pane.
tap("FriendChatWnd_Bob/ChatCloseBtn")
wait_gone("FriendChatWnd_Bob")
tap_menu("FriendWindowBtn")
wait_for("FriendWindow")
tap_text("Bob")
wait_until(function() return find_text("Chat") end, nil, "the friend menu")
tap_text("Chat")
wait_for("FriendChatWnd_Bob")
tap("FriendWindow/CloseBtn")
wait_gone("FriendWindow")
for _, line in ipairs { "Hello Bob", "Hi Hero, how are you?", "Still there?" } do
    wait_for_text(line)
end
tap("FriendChatWnd_Bob/ChatRecordBtn")
wait_for("FriendChatWnd_Bob/FriendChatRecordWnd")
screenshot("history")
tap("FriendChatWnd_Bob/ChatRecordBtn")
wait_gone("FriendChatWnd_Bob/FriendChatRecordWnd")
tap("FriendChatWnd_Bob/CloseBtn")
wait_gone("FriendChatWnd_Bob")
