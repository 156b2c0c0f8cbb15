-- Two players talk on every channel; filters, the block list, masking, pacing and the client's commands.

local NEAR, MAP, SHOUT, PRIVATE = 1, 4, 5, 7
local INPUT = "ChatWindow/ChatInputEdit"

local function shows(text)
    return text_of("ChatWindow/ChatContentRE"):find(text, 1, true) ~= nil
end

local function wait_line(text)
    wait_until(function() return shows(text) end, nil, text)
end

local function wait_heard(channel, text)
    wait_until(function() return (bot_heard("Bob", channel) or ""):find(text, 1, true) end, nil, "Bob to hear " .. text)
end

local function say(line)
    wait(1100)
    fill(INPUT, line)
    press("Enter")
end

quick_enter()
bot_enter("Bob", { job = 2 })
bot_say("Bob", NEAR, "Good morning!")
wait_until(function() return text_of("ChatWindowEXHide/ChatContentRE"):find("Good morning!", 1, true) end, nil,
    "the line in the summary")
screenshot("summary")
tap("ChatWindowEXHide/ChatContentRE")
wait_for(INPUT)
-- What came before the chat was first opened is there too.
wait_line("You have entered Willow Village")
wait_line("[Near]Bob(Lv1) Good morning!")

-- The right button on a name in the summary offers the menu on that player, as the chat does.
-- Then a tap beside the name opens the chat again, the name pressed before forgotten.
press("Escape")
wait_gone(INPUT)
local summary = control("ChatWindowEXHide/ChatContentRE")
local left, top = summary.x - summary.width / 2, summary.y - summary.height / 2
right_tap(left + 52, top + 28) -- "Bob" on the second line, after "[Near]"
wait_until(function() return find_text("Private chat") end, nil, "the menu on Bob from the summary")
screenshot("summary-menu")
tap_text("Copy name")
wait_until(function() return not find_text("Private chat") end, nil, "the menu to close")
tap("ChatWindowEXHide/ChatContentRE")
wait_for(INPUT)

-- Escape folds the channel list first, then hides the chat.
tap("ChatChannelBtn")
wait_for("ChannelBar_SpeakerBtn")
press("Escape")
wait_gone("ChannelBar_SpeakerBtn")
expect(is_shown(INPUT), "the chat stays while the channel list folds")
press("Escape")
wait_gone(INPUT)
tap("ChatWindowEXHide/ChatContentRE")
wait_for(INPUT)

say("大家好，hello #smile")
wait_heard(NEAR, "大家好，hello #FACE<ID:1857020000>#")
wait_line("Hero(Lv1) 大家好，hello")
say("!Anyone for the forest?")
wait_heard(MAP, "Anyone for the forest?")
bot_say("Bob", MAP, "我也去 buy cheapgold")
wait_line("我也去 buy *********")

-- A tap on a name begins a private line; the right button offers the menu on that player.
bot_say("Bob", PRIVATE, "Meet me at the well", "Hero")
wait_line("<=Bob(Lv1) Meet me at the well")
wait(1100)
tap_text("Bob(Lv1)")
expect_equal(text_of(INPUT), "/Bob ")
expect(not find_text("Private chat"), "a tap begins the line at once")
fill(INPUT, "")
local function name_menu(item)
    right_tap_text("Bob(Lv1)")
    wait_until(function() return find_text(item) end, nil, "the menu on Bob")
    tap_text(item)
end
right_tap_text("Bob(Lv1)")
wait_until(function() return find_text("Private chat") end, nil, "the menu on Bob")
screenshot("name-menu")
tap_text("Copy name")
wait_line("The name has been copied.")
name_menu("Invite to team")
wait_until(function() return bot_received("Bob", "TeamInviteNtf") == 1 end, nil, "the invitation")
local queries = server_received("PlayerQuery")
name_menu("View details")
wait_until(function() return text_of("OtherRoleEquiment/RoleName") == "Bob" end, nil, "Bob's details")
expect_equal(server_received("PlayerQuery"), queries + 1)
tap("OtherRoleEquiment/Close")
wait_gone("OtherRoleEquiment")
name_menu("Invite to family")
wait_line("You are not in a family.")
name_menu("Private chat")
expect_equal(text_of(INPUT), "/Bob ")
tap(INPUT)
type_text("On my way")
press("Enter")
wait_heard(PRIVATE, "On my way")
wait_line("[Private]=>Bob On my way")
-- A private line to nobody online: the name without its mark, and what the server says of it.
say("/Nobody hello?")
wait_line("That player is not online.")
expect(not shows("=>/Nobody"), "the mark kept in the name")
-- After a private line the typed mark chooses the channel again, however the line was begun.
wait(1100)
local private, channel = server_received("PrivateChatNtf"), server_received("RelationChatReq")
tap(INPUT)
type_text("!!hello team")
press("Enter")
wait_until(function() return server_received("RelationChatReq") == channel + 1 end, nil, "the team line")
expect_equal(server_received("PrivateChatNtf"), private, "no private line")
-- The private channel puts its slash into the line; one typed after it is no part of the name.
wait(1100)
tap("ChatChannelBtn")
tap("ChannelBar_PrivacyBtn")
expect_equal(text_of(INPUT), "/")
type_text("/Nobody still there?")
press("Enter")
wait_line("=>Nobody still there?")
expect(not shows("=>/Nobody"), "the typed slash kept in the name")
-- Adding a name that nobody has does not call it offline only.
eval('CL:LogicAddFriend("Ghost")')
wait_line("Ghost is not online, or no one has that name.")

-- The loudspeaker, chosen from the channel bar, with a link to an item.
wait(1100)
tap("ChatChannelBtn")
screenshot("channels")
tap("ChannelBar_SpeakerBtn")
tap(INPUT)
type_text("Selling ")
eval("UI:Lua_GetPackageItemGUIDList() CL:AddItemLinkToChatWindow(LuaRet[1])")
press("Enter")
wait_heard(SHOUT, "Selling #ITEMLINK<STR:")
wait_line("[Shout]Hero(Lv1) Selling [")
wait_for("SpeakerWindow")
screenshot("lines")
wait_gone("SpeakerWindow", 11000)

-- A tap on the link shows the item, without the buttons that would act on it.
local linked = text_of("ChatWindow/ChatContentRE"):match("Selling (%b[])")
tap_text(linked)
wait_for("GUITipBase0")
expect(not control("GUITipBase0/Use"), "no button on a link's tip")
screenshot("link")
press("Escape")
wait_gone("GUITipPanel")

-- Pacing
local sent = server_received("RelationChatReq")
say("once")
fill(INPUT, "twice")
press("Enter")
wait_line("You are speaking too fast.")
expect_equal(server_received("RelationChatReq"), sent + 1)
expect_equal(text_of(INPUT), "")

-- Filters
tap("WorldChannle")
expect(not shows("Anyone for") and shows("Good morning"), "only the map lines to go")
tap("WorldChannle")
expect(shows("Anyone for"), "the map lines to return")

-- The block list
tap("BlockBtn")
tap("ChatBlockListWnd/AddBtn")
fill("InputBox/TextEdit", " Bob ")
tap("InputBox/ConfirmBtn")
bot_say("Bob", NEAR, "unheard")
screenshot("blocked")
expect(not shows("unheard"), "Bob to be blocked")
local list = control("BlockList")
tap(list.x, list.y - list.height / 2 + 12)
tap("ChatBlockListWnd/DeleteBtn")
tap("ChatBlockListWnd/CloseBtn")
bot_say("Bob", NEAR, "heard again")
wait_line("heard again")

-- What GBK cannot hold is left out with a word, and leaves no double blank.
wait(1100)
fill(INPUT, "hi \240\159\152\128 there")
expect_equal(text_of(INPUT), "hi there")
wait_line("Emoji and other characters that the game cannot show were left out.")
screenshot("emoji-refused")
press("Enter")
wait_heard(NEAR, "hi there")

-- Commands
say("!!Anybody?")
wait_line("You are not in a team.")
say("@version")
wait_line("[Family]Version:-------092100000")
say("@level 20")
wait_line("You are not a game master.")
expect_caption_fits("ChatWindow/PrivateChannel", "Tell")
say("@exit")
wait_gone("GameMainInterface")
