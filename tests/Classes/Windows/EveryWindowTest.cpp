// Opens every game window from its real script in the real client, draws it and closes it. A missing control, text or
// picture fails, and so does a Lua error. With TARNIX_SHOTS=<folder>, each window is saved there as a picture.
#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/App/GameStatus.h"
#include "Classes/LuaCom/LuaApi.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Activity/VipLevelSel.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Classes/Windows/Common/NamedWindows.h"
#include "Classes/Windows/Common/ProgressBarBox.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Classes/Windows/Hud/OtherRoleHeadInfo.h"
#include "Classes/Windows/Hud/PKNotice.h"
#include "Classes/Windows/Hud/SkillHotKey.h"
#include "Classes/Windows/Item/ExtPakageDlg.h"
#include "Classes/Windows/Item/HeroHeaderInfo.h"
#include "Classes/Windows/Item/ItemSplitDlg.h"
#include "Classes/Windows/Item/WareHouse.h"
#include "Classes/Windows/Lock/DefendModifypsd.h"
#include "Classes/Windows/Lock/DefendPanel.h"
#include "Classes/Windows/Lock/DefendRemovepsd.h"
#include "Classes/Windows/Lock/DefendSetpsd.h"
#include "Classes/Windows/Lock/DefendUnlock.h"
#include "Classes/Windows/Quest/ServerReqMessageBox.h"
#include "Classes/Windows/Social/ChatWindowMenu.h"
#include "Classes/Windows/Social/FamilyMemberWndMenu.h"
#include "Classes/Windows/Social/FriendWndMenu.h"
#include "Classes/Windows/Social/OtherHeaderMenu.h"
#include "Classes/Windows/Social/RankWndMenu.h"
#include "Classes/Windows/Trade/DealerWndMenu.h"
#include "Classes/Windows/Trade/GameMallBulkBuy.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/CErrInfo.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Label.h"
#include "QVGUI/Controls/RDWnd2DPupupMenuBtnCL.h"
#include "QVGUI/Controls/RDWnd2DTreeCtrlCL.h"
#include "QVGUI/Core/EnterConfirms.h"
#include "QVGUI/Core/OpeningFocus.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/Core/WndQueries.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"
#include "tests/Support/TestFiles.h"
#include "tools/PracticeServer/PracticeServer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <regex>
#include <set>

namespace {

// Opens one window per case, lets it settle, inspects its tree and closes it; further tests show
// the popup menus and check that the texts in the code have an English wording. A case holds a
// function and not a window, because AllWindows runs when gtest registers the tests, before there
// is a client; the test calls the function once the client stands where the window needs it. The
// Expect functions record failures without ending the test, so one run can report several for a
// window.
struct WindowCase {
    std::string name;
    std::function<RDWnd2DBaseCL*()> open;
};

// A window made with new is not on the desktop until it has a node. The pointer comes back with
// its own type, so a caller can go on setting the window up.
template <class Window>
Window* Attached(Window* window)
{
    window->AttachNode();
    return window;
}

RDWnd2DBaseCL* OpenWaitBox()
{
    auto* box = Attached(new ProgressBarBox("WaitBox", RDGetWndDeskTop()));
    box->SetBarText("Waiting for the server");
    return box;
}

/// No script of the game uses every widget, so this one does.
RDWnd2DBaseCL* OpenWidgetGallery()
{
    CLuaEngine::GetInstance()->RunLuaString(R"(
        local wnd = Widgets.Window { "Gallery", title = "Widgets", w = 860, h = 560 }
        wnd:Tabs { tabs = { { "One", "Goods" }, { "Two", "Orders" } }, onSelect = function() end }
        wnd:Frame { x = 28, y = 118, w = 380, bottom = 92 }
        local list = wnd:List { "List", x = 38, y = 128, w = 360, h = 330, onSelect = function() end,
            row = function(row, item) row:Label { text = item, x = 16, y = "center" } end }
        list:SetRows { "Sword", "Shield", "Helmet", "Boots", "Ring", "Belt", "Potion", "Scroll" }
        list:Select(2)
        wnd:Heading { text = "Details", x = 430, right = 28, y = 80 }
        wnd:RichText { "Text", text = "A long text wraps between its words, and may be #COLORCOLOR_GOLD#coloured.", x = 440, right = 36, y = 124, h = 60 }
        wnd:Edit { "Edit", text = "Typed text", x = 436, right = 32, y = 196 }
        wnd:Check { "Check", text = "Remember me", checked = true, x = 436, y = 256 }
        wnd:Bar { "Bar", value = 0.6, x = 436, y = 310 }
        wnd:Grid { "Cell%d", count = 5, columns = 5, x = 440, y = 360,
            cell = function(parent, spec) spec.image = Skin.Slot return parent:Image(spec) end }
        wnd:Money { "Gold", text = 12500, x = 32, bottom = 38 }
        wnd:Button { "Sell", text = "Sell", style = "secondary", right = 184, bottom = 28 }
        wnd:Button { "Buy", text = "Buy", right = 32, bottom = 28 })");
    // The script makes the window itself and hands nothing back, so it is looked up by its id.
    return RDGetWndDeskTop()->FindChild("Gallery");
}

RDWnd2DBaseCL* OpenMoneyDialog()
{
    auto* dialog = Attached(new WareHouseMoney(WareHouseMoney::kName, RDGetWndDeskTop()));
    dialog->SetIsSave(true);
    return dialog;
}

/// The rows of the registry, and the windows that it does not hold.
std::vector<WindowCase> AllWindows()
{
    std::vector<WindowCase> cases = {
        // clang-format off
        {"Notice", [] { return MessageBoxCL::Show("The connection to the server was lost."); }},
        {"Confirmation", [] { return MessageBoxCL::Show("Destroy this item? It cannot be brought back afterwards.", MessageBoxCL::kDestroyItem, MessageBoxCL::kOkCancel); }},
        {"InputBox", [] { return InputBoxCL::Show(InputBoxCL::kAddFriend, "Whom do you want as a friend?"); }},
        {"PKNotic", [] { return Attached(new PKNotice(1)); }},
        {"WaitBox", OpenWaitBox},
        {"ServerBox", [] { return Attached(new ServerReqMessageBox("SeverReqMessageBox")); }},
        {"ItemSplitDlg", [] { return Attached(new ItemSplitDlg(ItemSplitDlg::kName, RDGetWndDeskTop())); }},
        {"ExtPackageDlg", [] { return Attached(new ExtPakageDlg(ExtPakageDlg::kName, RDGetWndDeskTop())); }},
        {"WidgetGallery", OpenWidgetGallery},
        {"SkillHotKey", [] { return Attached(new SkillHotKey("SkillHotKey", RDGetWndDeskTop())); }},
        {"GameMallBulkBuy", [] { return Attached(new GameMallBulkBuy(GameMallBulkBuy::kName)); }},
        {"WareHouseMoney", [] { return OpenMoneyDialog(); }},
        {"VipLevelSel", [] { return Attached(new VipLevelSel); }},
        {"DefendPanel", [] { return Attached(new DefendPanel); }},
        {"DefendSetpsd", [] { return Attached(new DefendSetpsd); }},
        {"DefendModifypsd", [] { return Attached(new DefendModifypsd); }},
        {"DefendRemovepsd", [] { return Attached(new DefendRemovepsd); }},
        {"DefendUnlock", [] { return Attached(new DefendUnlock); }},
        {"HeroHeadInfo", [] { return static_cast<RDWnd2DBaseCL*>(GetWnd<GameMainInterface>()->GetHeroHeaderInfo()); }},
        {"FangChenMi", [] { LuaApi::Lua_OpenWindow(0, "FangChenMi.lua"); return RDGetWndDeskTop()->FindChild("FangChenMi"); }},
        // clang-format on
    };
    // A new row in the registry becomes a test without a change here. The function keeps a
    // reference to its row, so the registry's table has to outlive the cases.
    for (const NamedWindow& row : GetNamedWindows())
        cases.push_back({std::string(row.name), [&row] { return Attached(row.make(std::string(row.name))); }});
    return cases;
}

/// These belong to the time before the world; all others open in it.
const std::set<std::string> kOutsideTheWorld = {
    "Notice",           "Confirmation",      "InputBox",    "WaitBox",
    "WidgetGallery",    "ProgressBar",       "LoadingUI",   "WebViewWnd",
    "ServerSelect",     "LoginGUI",          "SelectRole",  "CreateRole",
    "AutoLoginWnd",     "PhoneLoginWnd",     "QuickRegWnd", "RegisterAccountWnd",
    "RegisterPhoneWnd", "RetakePasswordWnd",
};

/// The smith's workbenches close when the smith is out of reach.
const std::set<std::string> kAtTheSmith = {"EquimentEnhance", "EquimentEnhance2", "EquimentIdentify", "EnhanceChange",
                                           "EnhanceTransfer", "HorseIdentify",    "HorseRestore"};

/// These live only while the player's hero is out.
const std::set<std::string> kWithTheHero = {"HeroGUI", "HeroPackage", "HeroHeadInfo"};

// An id of 0 means no picture. Hidden children are visited too, unlike in the label checks below,
// which stop at an invisible node.
void ExpectPicturesExist(RDWndBaseCL& window)
{
    const uint32_t image = window.As2D() ? window.As2D()->GetImageID() : 0;
    EXPECT_TRUE(image == 0 || RDGetUIManager()->GetCanvas()->IsTextureExist(image))
        << window.GetIDM() << " lacks " << image;
    for (RDWndBaseCL* child : window.GetAllChildren())
        ExpectPicturesExist(*child);
}

/// A window gives its labels their sizes itself: one drawn scaled shows a size other than its font's.
void ExpectTextUnscaled(const Engine::Node& node)
{
    if (!node.IsVisible())
        return;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node); label && !label->GetText().empty()) {
        // Takes two steps of 100 to the screen and subtracts the origin, which leaves the scale
        // without the position. At a scale of 0.9 across.x is 90, so the figure in the message is
        // a percentage as it stands.
        const Engine::Vec2 origin = label->ToWorld({0, 0});
        const Engine::Vec2 across = label->ToWorld({100, 0}) - origin;
        const Engine::Vec2 up = label->ToWorld({0, 100}) - origin;
        EXPECT_TRUE(across.x == 100 && up.y == 100)
            << "\"" << label->GetText() << "\" is drawn at " << across.x << " % of its size";
    }
    for (const auto& child : node.GetChildren())
        ExpectTextUnscaled(*child);
}

/// Words that the game spells one way wherever a player reads them.
void ExpectHouseSpelling(const Engine::Node& node)
{
    // The word boundaries keep Token out, and OK in capitals passes because the search minds case.
    static const std::regex kOtherSpellings(R"(\b(Ok|Okay|ok)\b)");
    if (!node.IsVisible())
        return;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node)) {
        EXPECT_FALSE(std::regex_search(label->GetText(), kOtherSpellings))
            << "\"" << label->GetText() << "\" spells OK otherwise";
    }
    for (const auto& child : node.GetChildren())
        ExpectHouseSpelling(*child);
}

/// The first character of the Chinese script or its punctuation in a UTF-8 text, or empty.
std::string FirstChinese(std::string_view text)
{
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Characters of the ranges below take exactly three bytes in UTF-8. The second condition
        // keeps a text that is cut off inside a character from being read past its end.
        if (length == 3 && at + 3 <= text.size()) {
            // Joins 4, 6 and 6 bits: E4 B8 AD gives 4, 38 and 2D in hex, which make 4E2D, the
            // character 中, inside the second range.
            const unsigned code = (lead & 0x0Fu) << 12 | (static_cast<unsigned char>(text[at + 1]) & 0x3Fu) << 6 |
                                  (static_cast<unsigned char>(text[at + 2]) & 0x3Fu);
            // The ranges are Chinese punctuation, the common ideographs and the full-width forms;
            // an ellipsis at 2026, also three bytes long, passes.
            if ((code >= 0x3000 && code < 0x3040) || (code >= 0x4E00 && code < 0xA000) ||
                (code >= 0xFF00 && code < 0xFF60))
                return std::string(text.substr(at, 3));
        }
        at += length;
    }
    return {};
}

/// With the English starter content no label reads Chinese: the client's own texts come through the text tables.
/// Gives the number of labels with a text.
int ExpectNoChinese(const Engine::Node& node)
{
    if (!node.IsVisible())
        return 0;
    int labels = 0;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node); label && !label->GetText().empty()) {
        ++labels;
        EXPECT_EQ(FirstChinese(label->GetText()), "") << "\"" << label->GetText() << "\" has no wording";
    }
    // Labels are summed over the subtree so that a caller can tell a tree in order from one that
    // had no text to check.
    for (const auto& child : node.GetChildren())
        labels += ExpectNoChinese(*child);
    return labels;
}

/// A box that asks for text confirms on Enter: a modal dialog or a window that asks for text, with a field on show, has
/// a default button on show.
void ExpectEnterConfirms(RDWnd2DBaseCL& window)
{
    // A modal dialog within the window comes first, then the window itself if it asks for text.
    // With neither, or without a field on show, there is nothing for Enter to confirm.
    RDWndBaseCL* dialog = RDGetUIManager()->GetCurPopUpDialogM();
    RDWndBaseCL* box = dialog && WndQueries::IsWithin(dialog, &window) ? dialog
                       : window.AsksForText()                          ? &window
                                                                       : nullptr;
    if (!box || !OpeningFocus::FirstField(*box))
        return;
    EXPECT_NE(EnterConfirms::DefaultButtonOf(*box), nullptr)
        << box->GetIDM() << " asks for text but Enter presses nothing";
}

class EveryWindow : public testing::TestWithParam<WindowCase> {};

// gtest finds this by the argument's type, and PrintToStringParamName makes the test's name of it,
// so each window name has to be unique and made of letters, digits or underscores.
void PrintTo(const WindowCase& window, std::ostream* out)
{
    *out << window.name;
}

TEST_P(EveryWindow, OpensDrawsAndCloses)
{
    constexpr int kSettleMs = 500;
    constexpr uint32_t kSmith = 3;
    TestClient client;
    // An id of 0 stands for a client left outside the world. The workbenches below need a real id
    // to place the player, so none of them may be in the list of windows outside the world.
    const uint64_t self = kOutsideTheWorld.contains(GetParam().name) ? 0 : client.EnterWorld();
    if (kAtTheSmith.contains(GetParam().name)) {
        client.Server().RunCommand("place", std::vector<std::string>{std::to_string(self), "village", "18", "15"});
        // Each step waits for the one before it: the smith must have come into view to be
        // selected, and must be selected and near for the form check to hold.
        ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetNPCByTemplateID(kSmith) != nullptr; }));
        GameSence::GetInstance()->GetPlayerSelf()->SelectNPCByTemplateID(kSmith);
        ASSERT_TRUE(client.WaitUntil([] { return GUIPublicApi::GetInstance()->CheckShowNPCWndForm(); }));
    }
    if (kWithTheHero.contains(GetParam().name)) {
        client.Server().RunCommand("hero", std::vector<std::string>{"Hero"});
        ASSERT_TRUE(client.WaitUntil([] { return GameSence::GetInstance()->GetHeroRole() != nullptr; }));
    }
    // Or the warehouses close at once, far from any keeper.
    GameStatus::GetInstance()->m_remoteWarehouse = true;

    // A handle notices when the window is deleted, which a plain pointer could not. It is needed
    // twice: for a window that closes itself while it settles, and for the end after CloseM.
    const WndHandle<RDWnd2DBaseCL> window(GetParam().open());
    // Without a target it closes at once.
    if (auto* panel = dynamic_cast<OtherRoleHeadInfo*>(window.Get()))
        panel->SetRoleGUID(GameSence::GetInstance()->GetPlayerSelfID());
    client.Wait(kSettleMs);
    ASSERT_TRUE(window.GetLive());
    // A window without children has not loaded its controls, and the checks below would then have
    // hardly anything to look at.
    EXPECT_GT(window.Get()->GetChildCount(), 0);
    ExpectPicturesExist(*window.Get());
    ExpectTextUnscaled(*window.Get()->GetNode());
    ExpectHouseSpelling(*window.Get()->GetNode());
    ExpectNoChinese(*window.Get()->GetNode());
    ExpectEnterConfirms(*window.Get());
    if (const char* folder = std::getenv("TARNIX_SHOTS"))
        client.Capture().Save(std::string(folder) + "/" + GetParam().name + ".png");

    window.Get()->CloseM();
    // The handle turns empty once the window is deleted, so closing has to end in deletion and not
    // just in hiding.
    EXPECT_TRUE(client.WaitUntil([&] { return !window; }));
    // Read after the close, so that controls missed at any time from opening to closing are
    // counted. Comparing with an empty list makes a failure print their names.
    EXPECT_EQ(MissingControls::Take(), std::vector<std::string>());
    EXPECT_TRUE(MultiLanguageManager::GetInstance()->TakeMissingTexts().empty());
    EXPECT_EQ(MultiLanguageManager::GetInstance()->GetWordingsFault(), "");
}

struct MenuCase {
    std::string name;
    // Gives a menu that is not yet attached; ShowMenu does that once the client is in the world.
    std::function<DesktopMenu*()> make;
};

void PrintTo(const MenuCase& menu, std::ostream* out)
{
    *out << menu.name;
}

class EveryMenu : public testing::TestWithParam<MenuCase> {
protected:
    /// The case's menu, in the world, with every item shown; its test closes it.
    WndHandle<DesktopMenu> ShowMenu()
    {
        m_client.EnterWorld();
        const WndHandle<DesktopMenu> menu(GetParam().make());
        menu.Get()->AttachNode();
        menu.Get()->ShowAllMenu();
        menu.Get()->ShowPopupMenu(false);
        m_client.Wait(100);
        return menu;
    }

    TestClient m_client;
};

TEST_P(EveryMenu, ShowsEachItemInTheContentsLanguage)
{
    const WndHandle<DesktopMenu> menu = ShowMenu();
    ASSERT_TRUE(menu.GetLive());
    // More than one label must have been read, or a menu that shows nothing would pass.
    EXPECT_GT(ExpectNoChinese(*menu.Get()->GetNode()), 1);
    menu.Get()->CloseM();
}

TEST_P(EveryMenu, LeavesRoomOnBothSidesOfEachItemsText)
{
    // As a button of a window leaves at the least.
    constexpr float kInnerMargin = 12;
    const WndHandle<DesktopMenu> menu = ShowMenu();
    ASSERT_TRUE(menu.GetLive());
    const std::vector<ScreenText> texts = VisibleTextsOf(*menu.Get());
    int items = 0;
    for (RDWndBaseCL* child : menu.Get()->GetAllChildren()) {
        const auto* item = dynamic_cast<const RDWnd2DPupupMenuBtnCL*>(child);
        if (!item || !item->GetVisibleM())
            continue;
        // The item holds GBK while the texts on the screen are UTF-8, so they are compared after a
        // conversion.
        const std::string shown = StringHelper::convertGBKToUTF8(item->GetTextM());
        const auto text = std::ranges::find(texts, shown, &ScreenText::text);
        ASSERT_NE(text, texts.end()) << shown;
        const RDRect box = item->GetWindowRectM();
        SCOPED_TRACE(shown);
        // Half the width on either side of the centre gives the text's edges. A text 80 wide in
        // the middle of a box 120 wide leaves 20 on each side; at 100 wide it leaves 10, which
        // fails.
        EXPECT_GE(text->center.x - text->size.width / 2 - box.left, kInnerMargin);
        EXPECT_GE(box.right - (text->center.x + text->size.width / 2), kInnerMargin);
        ++items;
    }
    EXPECT_GT(items, 1);
    menu.Get()->CloseM();
}

const MenuCase kMenus[] = {
    {"OtherHeaderMenu", [] { return new OtherHeaderMenu("OtherHeaderMenu"); }},
    {"FriendWndMenu", [] { return new FriendWndMenu("FriendWndMenu"); }},
    {"RankWndMenu", [] { return new RankWndMenu("RankWndMenu"); }},
    {"FamilyMemberWndMenu", [] { return new FamilyMemberWndMenu("FamilyMemberWndMenu"); }},
    {"ChatWindowMenu", [] { return new ChatWindowMenu("ChatWindowMenu"); }},
    {"DealerWndMenu", [] { return new DealerWndMenu("DealerWndMenu"); }},
};

/// A C++ literal's text: its escapes of a line break, a quote and a backslash undone.
std::string Unescaped(std::string_view literal)
{
    std::string text;
    for (size_t at = 0; at < literal.size(); ++at) {
        // A backslash takes the next character with it, so an escaped backslash before an n stays
        // a backslash and an n and is not read as a break. One at the very end is kept.
        if (literal[at] == '\\' && at + 1 < literal.size())
            text += literal[++at] == 'n' ? '\n' : literal[at];
        else
            text += literal[at];
    }
    return text;
}

/// Every text that the client's code words through the text tables: the literal of a Wording or GbkWording call, or a
/// key written `WordingKey("...")` in a table or a choice. The compiler lets no other key reach a Wording call: a key's
/// constructor is explicit, and only Wording and GbkWording take a bare literal, as a `WordingArgument`.
std::set<std::string> WordedLiterals(std::string_view source)
{
    // Matches the name, an optional Key with the name of a variable, and one or more literals up
    // to a comma or bracket. Nothing is asked before Wording, so GbkWording and GetWording match
    // as well; Wording(kTexts[1]) does not, having no literal.
    static const std::regex key(R"re(Wording(?:Key(?:\s+\w+)?)?\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+)[,)])re");
    // Takes the inside of one literal. The raw string needs its own delimiter because the pattern
    // contains a bracket followed by a quote.
    static const std::regex piece(R"re("((?:[^"\\]|\\.)*)")re");
    std::set<std::string> literals;
    // std::sregex_iterator works on the iterators of a std::string, and its matches point into
    // that string, so the copy must live through the loop. The same holds for pieces.
    const std::string text(source);
    for (std::sregex_iterator found(text.begin(), text.end(), key), end; found != end; ++found) {
        const std::string pieces = (*found)[1].str();
        std::string literal;
        // Neighbouring literals are one text to the compiler, so they are joined: "乙\n" "丙" yields
        // one key with a line break in it.
        for (std::sregex_iterator part(pieces.begin(), pieces.end(), piece); part != end; ++part)
            literal += Unescaped((*part)[1].str());
        literals.insert(literal);
    }
    return literals;
}

/// The one key that the compiler lets by unseen: a named array of characters, which the scan cannot read as a key.
std::set<std::string> KeysInNamedArrays(std::string_view source)
{
    static const std::regex array(R"re(\bchar\s+(\w+)\s*\[[^\]]*\]\s*=)re");
    std::set<std::string> names;
    const std::string text(source);
    for (std::sregex_iterator found(text.begin(), text.end(), array), end; found != end; ++found) {
        // An array is reported only if a Wording call in the same source takes it: kA in
        // Wording(kA) is, kB in Text(kB) is not.
        const std::regex call("Wording\\(\\s*" + (*found)[1].str() + "\\s*[,)]");
        if (std::regex_search(text, call))
            names.insert((*found)[1].str());
    }
    return names;
}

std::set<std::string> WordedLiterals()
{
    std::set<std::string> literals;
    for (const char* library : {"Classes", "QVGUI", "GameData"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SourceDir() + library)) {
            if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h")
                continue;
            const std::string source = ReadWholeFile(entry.path().string());
            EXPECT_EQ(KeysInNamedArrays(source), std::set<std::string>()) << entry.path() << ": write them WordingKey";
            // Files of this name declare WordingArgument, so the word is allowed there and nowhere
            // else in the scanned folders.
            const bool declares = entry.path().stem() == "MultiLanguageManager";
            EXPECT_TRUE(declares || source.find("WordingArgument") == std::string::npos)
                << entry.path() << ": write WordingKey";
            // merge moves over the texts that are new; one worded in several files is kept once.
            literals.merge(WordedLiterals(source));
        }
    }
    return literals;
}

TEST(Wordings, TheScanFindsTheKeysOfCallsTablesAndChoices)
{
    // Covers one form after another: direct calls, joined pieces, a member call, a table, a
    // variable. 辛 must be absent, since Text is no Wording call.
    EXPECT_EQ(WordedLiterals(R"(Wording("甲"); GbkWording( "乙\n" "丙", x); game.GetWording("丁");
                                constexpr WordingKey kTexts[] = {WordingKey("戊"), WordingKey("己")};
                                constexpr WordingKey kOne("庚"); Wording(kTexts[1]); Text("辛");)"),
              (std::set<std::string>{"甲", "乙\n丙", "丁", "戊", "己", "庚"}));
    EXPECT_EQ(KeysInNamedArrays("constexpr char kA[] = \"甲\"; const char kB[] = \"乙\"; Wording(kA); Text(kB);"),
              std::set<std::string>{"kA"});
}

TEST(Wordings, TheEnglishContentWordsEveryTextThatTheCodeWordsAndEveryServerError)
{
    TestClient client;
    const std::set<std::string> literals = WordedLiterals();
    int chinese = 0;
    for (const std::string& literal : literals) {
        if (FirstChinese(literal).empty())
            continue;
        ++chinese;
        EXPECT_EQ(FirstChinese(WordingOfText(literal)), "") << "\"" << literal << "\" has no wording";
    }
    // Without this floor a scan that found nothing, say after a change of the pattern or of the
    // folders, would pass with no text checked.
    EXPECT_GT(chinese, 50) << "the scan found the calls";
    for (int code = 0; code < std::ssize(CErrInfo::m_arryErrInfo); ++code) {
        // The wording comes as GBK and is converted, because FirstChinese reads UTF-8.
        const std::string shown = StringHelper::convertGBKToUTF8(CErrInfo::GetWording(code));
        EXPECT_EQ(FirstChinese(shown), "") << code << " \"" << shown << "\" has no wording";
    }
}

TEST(Wordings, TheFrameworksOwnTextsAreWordedByTheGame)
{
    TestClient client;
    const TempDir folder;
    RDWnd2DTreeCtrlCL tree("Tree", 0, 0, 200, 200, RDGetWndDeskTop());
    // The file has one section with the title A and says nothing of a root, so Help has to come
    // from the wording of the framework's own text.
    ASSERT_TRUE(tree.ReadFromFile(folder.Write("tree.txt", "[a]\ntitle=A\n")));
    EXPECT_EQ(tree.GetRoot()->m_strTitle, "Help");
}

INSTANTIATE_TEST_SUITE_P(Game, EveryMenu, testing::ValuesIn(kMenus), testing::PrintToStringParamName());

INSTANTIATE_TEST_SUITE_P(Game, EveryWindow, testing::ValuesIn(AllWindows()), testing::PrintToStringParamName());

}  // namespace
