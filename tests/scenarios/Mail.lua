-- A system mail with gold and ore: the list, reading it, taking what it brings, and deleting it. Then the top lists.

local ORE = 402

quick_enter{name = "Ann", job = 1}

local function gold()
    return tonumber(server("gold", "Ann"))
end

local function mail_rows()
    return eval(("GUI:ListBoxGetLineCount(%d)"):format(control("MailListWnd/GUI_LIST_MAIL").handle))
end

server("mail", "Ann", "Your first wages, and some ore for the smith.", "250", tostring(ORE), "3")
tap_menu("Mail")
wait_for("MailListWnd")
wait_until(function() return mail_rows() == 1 end, nil, "the mail listed")
expect_equal(text_of("MailListWnd/GUI_PAGE"), "1/1")
wait_until(function() return find_text("System") end, nil, "the sender's kind")
expect(not control("MailListWnd/GUI_NEXT").enabled, "a single page")
screenshot("list")
expect(not is_shown("MailListWnd/GUI_EMPTY"), "a mail listed")
expect(control("MailListWnd/GUI_DELALL").enabled and control("MailListWnd/GUI_OPEN").enabled, "mail to act on")

-- Each tab shows its kind of mail; the players have written none.
tap("MailListWnd/GUI_1")
wait_until(function() return mail_rows() == 0 end, nil, "the player mail, of which there is none")
expect(is_shown("MailListWnd/GUI_EMPTY"), "the empty list says so")
expect_equal(text_of("MailListWnd/GUI_EMPTY"), "No mail here.")
expect(is_shown("MailListWnd/GUI_WRITE_NOTE") and text_of("MailListWnd/GUI_WRITE_NOTE"):find("cannot write mail", 1, true),
    "the players' tab says that no mail can be written")
screenshot("players")
tap("MailListWnd/GUI_BTN_SYS")
wait_until(function() return mail_rows() == 1 end, nil, "the system mail again")
expect(not is_shown("MailListWnd/GUI_WRITE_NOTE"), "the note on the players' tab only")
expect(not is_shown("MailListWnd/GUI_EMPTY"), "the notice goes with the mail")

local list = control("MailListWnd/GUI_LIST_MAIL")
tap(list.x - list.width / 2 + 100, list.y - list.height / 2 + 12)
tap("MailListWnd/GUI_OPEN")
wait_for("MailWnd")
wait_for_text("Your first wages")
expect_equal(text_of("MailWnd/GUI_EDT_GOLD"), "250")
expect_equal(text_of("MailWnd/GUI_EDT_SENDER"), "System")
expect(control("MailWnd/GETGOLD").enabled, "gold to take")
expect(not control("MailWnd/GETYUANBAO").enabled, "no ingots")
expect(not is_shown("MailWnd/ITEM1"), "one item")
local id, count = cell_item("MailWnd/ITEM0")
expect_equal(id, ORE)
expect_equal(count, 3)
screenshot("mail")

local before = gold()
tap("MailWnd/GETGOLD")
wait_until(function() return gold() == before + 250 end, nil, "the gold")
wait_until(function() return text_of("MailWnd/GUI_EDT_GOLD") == "0" end, nil, "the gold taken")
expect(not control("MailWnd/GETGOLD").enabled, "no more gold")

tap("MailWnd/ITEM0")
wait_until(function() return server("count", "Ann", "iron_ore") == "3" end, nil, "the ore")
wait_until(function() return select(2, cell_item("MailWnd/ITEM0")) == 0 end, nil, "the ore taken")
tap("MailWnd/ITEM0")
wait(300)
expect_equal(server_received("MailAttachmentGetReq"), 2, "a taken item is not asked for again")
screenshot("taken")
-- A tap on a cell also shows the item's tip, which the next tap beside it closes.
if is_shown("GUITipPanel") then
    tap(20, 400)
    wait_gone("GUITipPanel")
end

tap("MailWnd/DELETE")
wait_gone("MailWnd")
wait_until(function() return server("mails", "Ann") == "0" end, nil, "the mail deleted")
expect_equal(mail_rows(), 0, "the list is empty")
expect(is_shown("MailListWnd/GUI_EMPTY"), "and says so")
tap("MailListWnd/CLOSE")
wait_gone("MailListWnd")

-- Twelve mails make two pages, the newest first; deleting all deletes the page shown, after a question.
for number = 1, 12 do
    server("mail", "Ann", "Notice " .. number, "0")
end
tap_menu("Mail")
wait_for("MailListWnd")
wait_until(function() return mail_rows() == 10 end, nil, "the first page")
expect_equal(text_of("MailListWnd/GUI_PAGE"), "1/2")
expect(control("MailListWnd/GUI_NEXT").enabled and not control("MailListWnd/GUI_PREV").enabled, "a page to follow")
tap("MailListWnd/GUI_NEXT")
wait_until(function() return text_of("MailListWnd/GUI_PAGE") == "2/2" end, nil, "the second page")
expect_equal(mail_rows(), 2)
screenshot("second-page")
tap("MailListWnd/GUI_DELALL")
wait_for("MessageBox/MessageBox_OK")
expect(find_text("Delete every mail on this page?"), "the question")
screenshot("delete-all")
tap("MessageBox/MessageBox_OK")
wait_until(function() return server("mails", "Ann") == "10" end, nil, "the page deleted")
wait_until(function() return text_of("MailListWnd/GUI_PAGE") == "1/1" end, nil, "back on the one page left")
expect_equal(mail_rows(), 10)
-- One mail, chosen and deleted after the question; a refusal keeps it.
tap(list.x - list.width / 2 + 100, list.y - list.height / 2 + 12)
tap("MailListWnd/GUI_DELETE")
wait_for("MessageBox/MessageBox_OK")
expect(find_text("Delete this mail?"), "the question")
tap("MessageBox/MessageBox_OK")
wait_until(function() return server("mails", "Ann") == "9" end, nil, "the mail deleted")
wait_until(function() return mail_rows() == 9 end, nil, "the list without it")
tap("MailListWnd/GUI_DELALL")
tap("MessageBox/MessageBox_OK")
wait_until(function() return server("mails", "Ann") == "0" end, nil, "every mail deleted")
wait_for("MailListWnd/GUI_EMPTY")
for _, button in ipairs { "GUI_OPEN", "GUI_DELETE", "GUI_DELALL" } do
    expect(not control("MailListWnd/" .. button).enabled, button .. " off on an empty page")
end
screenshot("all-deleted")
tap("MailListWnd/GUI_CLOSE")
wait_gone("MailListWnd")

open_package()
wait_in_package(ORE, 3)
screenshot("package")

-- The top lists open with the first answer, at the levels of all classes.
tap("Package/Close")
wait_gone("Package")
bot_enter("Bo", {job = 2})
tap_menu("Ranks")
wait_for("RankWnd")
wait_until(function() return find_text("Bo") end, nil, "the second player listed")
expect(find_text("Ann"), "the player listed")
expect(is_shown("RankWnd/GUI_LEVEL") and not is_shown("RankWnd/GUI_BEAUTY"), "the level heading")
expect(text_of("RankWnd/EDIT_MYRANK"):find("^Your place: %d"), "the own place")
expect(is_shown("RankWnd/BTN_LEVEL_MAG"), "the level kinds open")
screenshot("ranks")

-- The right button on a row offers its menu: the name, the guild, the player's details. A tap, which means nothing
-- else on a row, offers it too.
right_tap_text("Bo")
wait_until(function() return find_text("Copy name") end, nil, "the row's menu")
screenshot("rank-menu")
tap_text("Copy name")
wait_for_text("Name copied: Bo")
local queries = server_received("PlayerQuery")
tap_text("Bo")
wait_until(function() return find_text("View details") end, nil, "the row's menu")
tap_text("View details")
wait_until(function() return server_received("PlayerQuery") == queries + 1 end, nil, "the details asked for")
wait_until(function() return text_of("OtherRoleEquiment/RoleName") == "Bo" end, nil, "the player's details")
tap("OtherRoleEquiment/Close")
wait_gone("OtherRoleEquiment")

local asked = server_received("ToplistReq")
tap("RankWnd/BTN_LEVEL_MAG")
wait_until(function() return text_of("RankWnd/EDIT_MYRANK") == "Your place: not ranked" end, nil, "the mages only")
expect(find_text("Bo"), "the mage listed")
-- The kind shown is lit: its button is a page button of the skin, whose current look differs from the others'.
local mages = control("RankWnd/BTN_LEVEL_MAG").handle
expect(eval(("return GUI:ButtonGetIsActivePageBtn(%d)"):format(mages)), "the mages' button marked")
expect(eval(("return GUI:WndGetImageID(%d) == Skin.ListButton"):format(mages)), "a page button")
screenshot("mages")
expect_equal(server_received("ToplistReq"), asked + 1)
tap("RankWnd/BTN_LEVEL_TOTAL")
wait_until(function() return text_of("RankWnd/EDIT_MYRANK"):find("^Your place: %d") end, nil, "all classes again")
expect_equal(server_received("ToplistReq"), asked + 1, "a list still valid is not asked for again")

tap("RankWnd/BTN_BEAUTY")
wait_until(function() return is_shown("RankWnd/BTN_BEAUTY_MALE") end, nil, "the charm kinds")
expect(not is_shown("RankWnd/BTN_LEVEL_MAG"), "the level kinds folded")
tap("RankWnd/BTN_BEAUTY_TOTAL")
wait_until(function() return is_shown("RankWnd/GUI_BEAUTY") end, nil, "the charm list")
screenshot("charm")
-- The menu opens over the rankings, and a tap on one of its buttons there is the button's; closed, it leaves the
-- rankings over the interface again.
tap("MenuWnd/MenuToggle")
wait_for("MenuWnd/MenuPanel")
screenshot("menu-over-ranks")
tap("MenuWnd/MenuPanel/FriendWindowBtn")
wait_for("FriendWindow")
tap("FriendWindow/CloseBtn")
wait_gone("FriendWindow")
tap("MenuWnd/MenuToggle")
wait_for("MenuWnd/MenuPanel")
tap("MenuWnd/MenuToggle")
wait_gone("MenuWnd/MenuPanel")
tap("RankWnd/BTN_CLOSE")
wait_gone("RankWnd")
