-- A player founds a family and takes a second one in; they talk on the family channel, the leader writes the
-- notice and gives the second a new title, which its head shows; an allied and an enemy family colour the names;
-- the second leaves and the leader dismisses the family.

local FAMILY = 3

local function wait_server(command, who, expected)
    wait_until(function() return server(command, who) == expected end, nil, who .. " " .. command .. " " .. expected)
end

local function shows(path, text)
    return (text_of(path) or ""):find(text, 1, true) ~= nil
end

local function left_of(path) local c = control(path) return c.x - c.width / 2 end
local function right_of(path) local c = control(path) return c.x + c.width / 2 end

-- The drawn text on the list that contains `text` ends at `right` or before it: a cell keeps to its column.
local function ends_before(list, text, right, what)
    local label = find_text(text, list)
    expect(label, what)
    expect(label.x + label.width / 2 <= right + 1, ("%s within its column: %s ends at %d, past %d"):format(what, label.text, label.x + label.width / 2, right))
end

-- A long name and a long family name, so that the lists show how they keep to their columns.
local LONG_NAME = "Bartholomew_Smith"
local ELM = "Elmwood Brotherhood"

local hero = quick_enter()
local ann = bot_enter("Ann", { job = 2, gender = 2 })
wait_until(function() return role(ann) end, nil, "the second player")

-- Without a family, the main bar's button lists the families; one is founded from there.
tap_menu("FamilyBtn")
wait_for("FamilyListWnd/CreateBtn")
wait_for_text("No family has been founded yet.")
screenshot("no-families")
tap("FamilyListWnd/CreateBtn")
wait_for("InputBox/TextEdit")
-- The prompt's field has the keys at once.
type_text("Oak")
expect_equal(text_of("InputBox/TextEdit"), "Oak", "the name typed without a tap on the field")
tap("InputBox/ConfirmBtn")
wait_server("family_of", "Hero", "Oak")
-- The founder hears of it, and the list shows the new family, which the founder cannot apply to.
wait_for_text("You have founded the family Oak.")
wait_until(function() return eval("return GUI:ListBoxGetString(" .. control("FamilyListWnd/FamilyLB").handle ..
    ", 0, 0)") == "Oak" end, nil, "the new family in the list")
expect(not is_shown("FamilyListWnd/EmptyNotice"), "no empty notice over the family")
wait_until(function() return not control("FamilyListWnd/ApplyBtn_0").enabled end, nil, "no applying to one's own")
expect(not is_shown("FamilyListWnd/CreateBtn"), "no founding for a family's leader")
screenshot("founded")
tap("FamilyListWnd/CloseBtn")
wait_gone("FamilyListWnd")

-- The own head shows the family and the title, also after the character window has asked for the player's details.
wait_for_text("Oak [Leader]")
tap_menu("RoleBtn")
wait_for("RoleGUI")
wait_until(function() return server_received("PlayerQueryEx") + server_received("PlayerQuery") > 0 end, nil,
    "the player's details")
wait(500)
press("Escape")
wait_gone("RoleGUI")
wait_for_text("Oak [Leader]")

-- Ann applies, and so does a player with a long name; the leader takes them in from the applicants.
local bart = bot_enter(LONG_NAME, { job = 1 })
bot_family("Ann", "apply", "Oak")
-- The leader hears of an application at once.
wait_for_text("Ann has applied to join the family.")
bot_family(LONG_NAME, "apply", "Oak")
tap_menu("FamilyBtn")
wait_for("FamilyWnd/FamilyMemberPage")
wait_until(function() return shows("FamilyWnd/NameEdit", "Oak") end, nil, "the family's name")
tap("FamilyWnd/FamilyMemberPage")
wait_until(function() return control("FamilyWnd/ApplyListBtn").enabled end, nil, "the applicants button")
expect_caption_fits("FamilyWnd/ApplyListBtn", "Applicants")
tap("FamilyWnd/ApplyListBtn")
wait_for("FamilyApplierWnd/AcceptBtn_1")
wait_until(function() return find_text("Barth", "FamilyApplierWnd/ApplierLB") end, nil, "the applicants listed")
-- The heads of the columns stand apart.
local level, job = find_text("Level"), find_text("Job")
expect(level.x + level.width / 2 + 14 <= job.x - job.width / 2, "a gap between the heads of the level and the job")
ends_before("FamilyApplierWnd/ApplierLB", "Barth", left_of("FamilyApplierWnd/ApplierLB") + 85, "the long applicant's name")
screenshot("applicants")
tap("FamilyApplierWnd/AcceptBtn_1")
wait_server("family_of", LONG_NAME, "Oak")
-- The list shows who is left.
wait_until(function() return not find_text("Barth", "FamilyApplierWnd/ApplierLB") end, nil, "the newcomer gone")
wait_until(function() return find_text("Ann", "FamilyApplierWnd/ApplierLB") end, nil, "Ann still listed")
tap("FamilyApplierWnd/AcceptBtn_0")
wait_server("family_of", "Ann", "Oak")
-- The leader hears in the family's chat who joins, as in its news.
wait_until(function() return shows("ChatWindow/ChatContentRE", "[Family]Ann has joined the family.") end, nil,
    "the leader to hear of Ann")
wait_server("family_of", LONG_NAME, "Oak")
tap("FamilyApplierWnd/CloseBtn")
wait_gone("FamilyApplierWnd")
wait_until(function() return text_of("FamilyMember/MemberNumEdit") == "3" end, nil, "three members")
wait_until(function() return find_text("Barth", "FamilyMember/MembersLB") end, nil, "the long name listed")
-- Four names to a row, each in its own column.
local label = find_text("Barth", "FamilyMember/MembersLB")
local column = math.floor((label.x - left_of("FamilyMember/MembersLB")) / 97)
ends_before("FamilyMember/MembersLB", "Barth", left_of("FamilyMember/MembersLB") + 97 * (column + 1), "the long member's name")
screenshot("members")

-- The family channel, both ways.
tap("FamilyWnd/FamilyChatPage")
bot_say("Ann", FAMILY, "Hello, family!")
wait_until(function() return shows("FamilyChat/ChatContentRE", "Hello, family!") end, nil, "Ann's line")
screenshot("chat")
tap("FamilyWnd/CloseBtn")
wait_gone("FamilyWnd")
tap("ChatWindowEXHide/ChatContentRE")
wait(1100)
fill("ChatWindow/ChatInputEdit", "!~Welcome, Ann")
press("Enter")
wait_until(function() return (bot_heard("Ann", FAMILY) or ""):find("Welcome, Ann", 1, true) end, nil, "Ann to hear")
wait_until(function() return shows("ChatWindow/ChatContentRE", "Welcome, Ann") end, nil, "the own line")
screenshot("chat-window")
tap("ChatWindow/Close")
wait_until(function() return not is_shown("ChatWindow/ChatInputEdit") end, nil, "the chat to close")
tap_menu("FamilyBtn")
wait_for("FamilyWnd/FamilyMainPage")

-- The notice.
tap("FamilyWnd/FamilyMainPage")
tap("FamilyMain/NoticeEditBtn")
wait_for("FamilyNoticeEditWnd/NoticeRE")
fill("FamilyNoticeEditWnd/NoticeRE", "Hunt at dusk by the old mill.")
tap("FamilyNoticeEditWnd/ConfirmBtn")
wait_gone("FamilyNoticeEditWnd")
wait_until(function() return shows("FamilyMain/NoticeRE", "Hunt at dusk") end, nil, "the new notice")
wait_until(function() return bot_received("Ann", "FamilyNoticeAck") > 0 end, nil, "Ann to have the notice")
screenshot("notice")

-- A new title, given to Ann.
tap("FamilyWnd/FamilyMemberPage")
tap("FamilyMember/TitleEditBtn")
wait_for("FamilyTitleWnd/CreateBtn")
tap("FamilyTitleWnd/CreateBtn")
wait_for("InputBox/TextEdit")
fill("InputBox/TextEdit", "Scout")
tap("InputBox/ConfirmBtn")
wait_until(function() return find_text("Scout") end, nil, "the new title")
tap("FamilyTitleWnd/CancelBtn")
wait_gone("FamilyTitleWnd")
wait_for_text("Ann")
tap_text("Ann")
wait_for("FamilyMemberInfoWnd/Edit0")
tap("FamilyMember/TitleSetBtn")
wait_for("FamilyTitleWnd/SetBtn")
tap_text("Scout")
tap("FamilyTitleWnd/SetBtn")
wait_server("family_title_of", "Ann", "Scout")
wait_gone("FamilyTitleWnd")
-- The leader hears that the title was given, and Ann that she has it.
wait_for_text("Ann is now Scout.")
wait_until(function() return bot_received("Ann", "CSSysMsgNtf") > 0 end, nil, "Ann to hear of her title")
tap("FamilyWnd/CloseBtn")
wait_gone("FamilyWnd")
wait_until(function() return find_text("Scout") end, nil, "the title over Ann's head")
screenshot("title-over-head")

-- Bob's family is allied, Cy's an enemy: the war colours the names over the heads.
local bob = bot_enter("Bob", { job = 1 })
local cy = bot_enter("Cy", { job = 3 })
bot_family("Bob", "found", ELM)
bot_family("Cy", "found", "Ash")
wait_server("family_of", "Cy", "Ash")
tap_menu("FamilyBtn")
wait_for("FamilyWnd/FamilyRelationPage")
tap("FamilyWnd/FamilyRelationPage")
-- A family is not its own enemy.
tap("FamilyRelation/EnemyAddBtn")
wait_for("InputBox/TextEdit")
fill("InputBox/TextEdit", "Oak")
tap("InputBox/ConfirmBtn")
wait_for_text("A family cannot be its own ally or enemy.")
tap("FamilyRelation/AllyAddBtn")
wait_for("InputBox/TextEdit")
fill("InputBox/TextEdit", ELM)
tap("InputBox/ConfirmBtn")
wait_until(function() return bot_received("Bob", "FamilyAddAllyVerify") == 1 end, nil, "the proposal")
bot_family("Bob", "ally", "Oak")
tap("FamilyRelation/EnemyAddBtn")
wait_for("InputBox/TextEdit")
fill("InputBox/TextEdit", "Ash")
tap("InputBox/ConfirmBtn")
wait_for_text("Elmwood")
wait_for_text("Ash")
screenshot("relations")
tap("FamilyWnd/CloseBtn")
wait_gone("FamilyWnd")
wait_until(function() return role(bob) and role(cy) end, nil, "the other families")
-- Bob steps aside, so that his name shows apart from the leader's.
local here = role(bob)
bot_step("Bob", here.column - 1, here.row + 1)
wait(800)
bot_step("Bob", here.column - 2, here.row + 2)
wait_until(function() return role(bob).column == here.column - 2 end, nil, "Bob to step aside")
wait(600)
screenshot("war-colours")

-- The castle changes hands: its name stands beside the owners' family.
server("castle_owner", "Oak")
wait_until(function() return find_text("Stone Keep") end, nil, "the castle over the heads")
screenshot("castle")
server("castle_owner")
wait_until(function() return not find_text("Stone Keep") end, nil, "the castle to go")

-- Ann leaves while the leader looks at the members: the count follows, and Ann is told that she has left.
tap_menu("FamilyBtn")
wait_for("FamilyWnd/FamilyMemberPage")
tap("FamilyWnd/FamilyMemberPage")
wait_until(function() return text_of("FamilyMember/MemberNumEdit") == "3" end, nil, "three members")
local lines = bot_received("Ann", "CSSysMsgNtf")
bot_family("Ann", "quit", "Farewell, all")
wait_server("family_of", "Ann", "")
wait_until(function() return text_of("FamilyMember/MemberNumEdit") == "2" end, nil, "two members left")
wait_until(function() return bot_received("Ann", "CSSysMsgNtf") == lines + 1 end, nil, "Ann to be told")
wait_until(function() return shows("ChatWindow/ChatContentRE", "[Family]Ann has left the family: Farewell, all") end,
    nil, "the leader to hear that Ann left")
bot_family(LONG_NAME, "quit", "")
wait_server("family_of", LONG_NAME, "")
wait_until(function() return text_of("FamilyMember/MemberNumEdit") == "1" end, nil, "the leader alone")
wait_until(function() return not find_text("Barth", "FamilyMember/MembersLB") end, nil, "the list without Bartholomew")
screenshot("members-after-leaving")
tap("FamilyWnd/CloseBtn")
wait_gone("FamilyWnd")

-- The menu on her head invites her back.
tap(role(ann))
wait_for("OtherRoleHeadInfo")
tap("OtherRoleHeadInfo/HeaderImage")
wait_until(function() return find_text("Invite to family") end, nil, "the player menu")
tap_text("Invite to family")
wait_until(function() return bot_received("Ann", "FamilyInviteVerify") == 1 end, nil, "the invitation")
tap_menu("FamilyBtn")
wait_for("FamilyWnd/FamilyRelationPage")
tap("FamilyWnd/FamilyRelationPage")
tap_text("Ash")
tap("FamilyRelation/EnemyDelBtn")
local enemies = control("FamilyRelation/EnemyLB").handle
wait_until(function() return eval("return GUI:ListBoxGetString(" .. enemies .. ", 0, 0)") == "" end, nil,
    "the war to end")
tap("FamilyWnd/FamilyMainPage")
tap("FamilyMain/FamilyDismissBtn")
wait_for("MessageBox/MessageBox_OK")
screenshot("dismiss")
tap("MessageBox/MessageBox_OK")
wait_server("family_of", "Hero", "")
wait_gone("FamilyWnd")
expect_equal(eval("return CL:FamilyDismiss('Scenario', 'print')"), false, "no family left to dismiss")
tap("MessageBox/MessageBox_OK")
wait_gone("MessageBox")

-- The top lists' guild column keeps inside the window.
tap_menu("Ranks")
wait_for("RankWnd")
wait_until(function() return find_text("Elmwood", "RankWnd/RANK_LIST") end, nil, "Bob's family in the list")
ends_before("RankWnd/RANK_LIST", "Elmwood", right_of("RankWnd/RANK_LIST"), "the long family's name")
screenshot("ranks")
-- The menu on a row offers the family name only where there is one, and its items hold their texts.
tap(find_text("Hero", "RankWnd/RANK_LIST"))
wait_for_text("Copy name")
expect(not find_text("Copy family"), "no family name to copy for a player without one")
screenshot("rank-menu-no-family")
tap(find_text("Elmwood", "RankWnd/RANK_LIST"))
wait_for_text("Copy name")
expect_caption_fits("RankWndMenu1/btn_1", "Copy family")
screenshot("rank-menu")
tap("RankWnd/BTN_CLOSE")
wait_gone("RankWnd")

-- Without a family again, the player applies to Ann's; taken in, the player hears of it and the open list knows.
bot_family("Ann", "quit", "")
wait_server("family_of", "Ann", "")
bot_family("Ann", "found", "Birch")
wait_server("family_of", "Ann", "Birch")
tap_menu("FamilyBtn")
wait_for("FamilyListWnd/CreateBtn")
local families = control("FamilyListWnd/FamilyLB").handle
local row
wait_until(function()
    for each = 0, 9 do
        if eval(("return GUI:ListBoxGetString(%d, %d, 0)"):format(families, each)) == "Birch" then
            row = each
            return true
        end
    end
end, nil, "Ann's family in the list")
wait_until(function() return find_text("Elmwood", "FamilyListWnd/FamilyLB") end, nil, "the families drawn")
ends_before("FamilyListWnd/FamilyLB", "Elmwood", left_of("FamilyListWnd/LBSplit1"), "the long family's name")
screenshot("families")
tap("FamilyListWnd/ApplyBtn_" .. row)
bot_family("Ann", "accept", hero)
wait_for_text("You have joined the family Birch.")
wait_until(function() return not is_shown("FamilyListWnd/CreateBtn") end, nil, "no founding for a member")
for each = 0, 2 do
    expect(not control("FamilyListWnd/ApplyBtn_" .. each).enabled, "no applying for a member")
end
screenshot("joined")
