/*
 * Shows one ranking at a time and lets the player act on a row of it. Tapping a group heading
 * unfolds its sub-buttons; a sub-button carries a rank type as its window parameter, and tapping
 * it stores that type and rebuilds the list from CRankDataMgr. The rows are also the data behind
 * the popup menu: OnRanklistRButtonClick opens it for the selected row, and OnMenuItemClick reads
 * the name or guild back from the list's cells. The order in which UpdateUI writes the cells must
 * therefore agree with kNameColumn and kGuildColumn.
 */
#include "Classes/Windows/Social/RankWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/CFriendDataMgr.h"
#include "Classes/DataMgr/CRankDataMgr.h"
#include "Classes/Windows/Social/ListColumns.h"
#include "Classes/Windows/Social/RankWndMenu.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/RoleMessages.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"

#include <array>

namespace {

constexpr int kTextGuildCopied = 113;
constexpr int kTextNameCopied = 114;
constexpr int kTextNotRanked = 115;
constexpr int kTextOwnPlace = 116;
// Types 0 to 3 are levels and 4 to 6 charm, following the order of the sub-buttons in kGroups;
// adding or moving a sub-button there means changing these two limits.
constexpr int kLastShownType = 6;
constexpr int kFirstCharmType = 4;
constexpr int kNameColumn = 1;
constexpr int kGuildColumn = 5;
constexpr int kCopyGuildItem = 1;
constexpr int kColumns[] = {0, 40, 200, 262, 352, 432, 572};
constexpr int kRowOffset = 16;
constexpr uint32_t kImageRowSelected = 1901101041;
constexpr RDPoint kPlace{108, 80};
constexpr int kGroupX = 28;
constexpr int kSubButtonX = 44;
constexpr int kFirstButtonY = 89;
constexpr int kButtonGap = 4;
constexpr int kMenuLineColor = 23;

struct Group {
    std::string_view button;
    std::array<std::string_view, 4> subButtons;  // by rank type; an empty name ends the list
};

constexpr Group kGroups[] = {
    {"BTN_LEVEL", {"BTN_LEVEL_TOTAL", "BTN_LEVEL_WAR", "BTN_LEVEL_MAG", "BTN_LEVEL_TAO"}},
    {"BTN_BEAUTY", {"BTN_BEAUTY_TOTAL", "BTN_BEAUTY_MALE", "BTN_BEAUTY_FEMALE", {}}},
};

constexpr std::string_view kHeaders[] = {"GUI_LEVEL", "GUI_BEAUTY", "GUI_RICH", "GUI_WAR", "GUI_TEACH", "GUI_PK"};

}  // namespace

RankWnd::RankWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("RankWnd"))
        Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kPlace);
    else
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);

    // The number runs on across both groups: BTN_LEVEL_TOTAL gets 0, BTN_BEAUTY_TOTAL 4 and
    // BTN_BEAUTY_FEMALE 6. It also advances past a button that the layout lacks, so the others
    // keep their types.
    int type = 0;
    for (const Group& group : kGroups) {
        // The handler keeps a reference to the group, which stays valid because kGroups has static
        // storage.
        Bind(group.button, WndEvent::LButtonDown, [this, &group] { ButtonExpand(group.button); });
        for (std::string_view sub : group.subButtons) {
            if (sub.empty())
                break;
            if (RDWnd2DBaseCL* button = Bind(sub, WndEvent::LButtonDown, &RankWnd::BTN_RANK_OnLButtonDown)) {
                button->SetWndParam(static_cast<uint32_t>(type));
                button->SetVisibleM(false);
            }
            ++type;
        }
    }
    CloseOnTap("BTN_CLOSE");
    SetListColumns(GetList(), kColumns, kRowOffset);
    Bind("RANK_LIST", WndEvent::RButtonClick, &RankWnd::OnRanklistRButtonClick);
    // A touch screen has no right button: there a tap on a row, which means nothing else, offers the menu too.
    Bind("RANK_LIST", WndEvent::LButtonUp, &RankWnd::OnRanklistRButtonClick);
    MakeLabel("EDIT_MYRANK");
    for (std::string_view header : kHeaders)
        SetChildVisible(header, false);
    // The sub-buttons were all hidden above, so this call opens the level group; a second call
    // with the same name would fold it again.
    ButtonExpand("BTN_LEVEL");

    m_menu.Create("RankWndMenu");
}

RDWnd2DListBoxCL* RankWnd::GetList() const
{
    return Child<RDWnd2DListBoxCL>("RANK_LIST");
}

// Lays out the whole accordion from the top on each call, with y as the running position. If
// buttons are 30 high, the first heading stands at 89 and its first open sub-button at 89 + 30 + 4
// = 123. Hidden sub-buttons take no room, so the next heading moves up.
void RankWnd::ButtonExpand(std::string_view groupName)
{
    int y = kFirstButtonY;
    for (int index = 0; index < static_cast<int>(std::size(kGroups)); ++index) {
        const Group& group = kGroups[index];
        RDWnd2DBaseCL* button = Child(group.button);
        if (!button)
            continue;
        button->SetPosM(kGroupX, y);
        y += button->GetSizeM().height + kButtonGap;
        // Whether the group is open is read from its first sub-button, and must be read before the
        // loop below changes the visibility.
        const RDWnd2DBaseCL* first = Child(group.subButtons[0]);
        const bool open = group.button == groupName && !(first && first->GetVisibleM());
        if (group.button == groupName)
            m_expandedGroup = index;
        for (std::string_view name : group.subButtons) {
            RDWnd2DBaseCL* sub = name.empty() ? nullptr : Child(name);
            if (!sub)
                continue;
            sub->SetVisibleM(open);
            if (open) {
                sub->SetPosM(kSubButtonX, y);
                y += sub->GetSizeM().height + kButtonGap;
            }
        }
    }
}

void RankWnd::ButtonHlight(std::string_view buttonName)
{
    for (std::string_view name : kGroups[m_expandedGroup].subButtons) {
        if (auto* button = name.empty() ? nullptr : Child<RDWnd2DButtonCL>(name))
            button->SetIsActivePageBtn(name == buttonName);
    }
}

void RankWnd::BTN_RANK_OnLButtonDown(EventDataD& event)
{
    if (!event.m_pWnd)
        return;
    ButtonHlight(event.m_pWnd->GetIDM());
    const int type = static_cast<int>(event.m_pWnd->GetWndParam());
    // Tapping the type already shown only renews the highlight; the list is neither rebuilt nor
    // asked for again.
    if (type != m_rankType) {
        m_rankType = type;
        UpdateUI();
    }
}

void RankWnd::UpdateUI()
{
    RDWnd2DListBoxCL* list = GetList();
    if (list)
        list->Clear();
    SetChildGbk("EDIT_MYRANK", "");
    for (std::string_view header : kHeaders)
        SetChildVisible(header, false);

    // A type beyond the store's last one falls back to 0, the first level list.
    if (m_rankType > CRankDataMgr::kLastType)
        m_rankType = 0;
    const Proto::TOPLIST_INFO* entries = nullptr;
    // The store is asked before the check on kLastShownType, so a type without a button here still
    // reaches it but shows neither header nor rows.
    const int count = CRankDataMgr::GetInstance()->GetRank(m_rankType, entries);
    if (m_rankType > kLastShownType)
        return;
    SetChildVisible(m_rankType >= kFirstCharmType ? "GUI_BEAUTY" : "GUI_LEVEL", true);
    // A negative count leaves the header without rows and the own place blank. A count of 0 goes
    // on, and the player is told of not being ranked.
    if (count < 0 || !list)
        return;

    const std::string self = Tools::GetPlayerSelfName();
    // Places start at 1, so 0 can stand for not found.
    int ownPlace = 0;
    for (int index = 0; index < count; ++index) {
        const Proto::TOPLIST_INFO& entry = entries[index];
        // Seven cells make up a row, one for each entry of kColumns: place, name, value,
        // profession, gender, guild and a blank one. Leaving one out would shift the cells that
        // follow.
        list->ListAddString(std::to_string(index + 1));
        list->ListAddString(entry.roleName.Str());
        list->ListAddString(std::to_string(entry.value));
        list->ListAddString(StringHelper::convertUTF8ToGBK(Tools::GetPlayerProfession(entry.param1), true));
        list->ListAddString(StringHelper::convertUTF8ToGBK(Tools::GetPlayerGender(entry.param2), true));
        list->ListAddString(entry.text1.Str());
        list->ListAddString("");
        // A row is chosen whole: the menu on it is about its player, whichever cell was touched.
        list->SetSelectImage(list->GetStrNum() - 1, kImageRowSelected);
        if (!self.empty() && entry.roleName.View() == self)
            ownPlace = index + 1;
    }
    SetChildUtf8("EDIT_MYRANK", ownPlace > 0 ? Text(kTextOwnPlace) + std::to_string(ownPlace) : Text(kTextNotRanked));
}

void RankWnd::OnRanklistRButtonClick()
{
    const RDWnd2DListBoxCL* list = GetList();
    RankWndMenu* menu = m_menu.Get();
    const int row = list ? list->GetCurSel().row : -1;
    if (!menu || row < 0)
        return;
    // A player without a family has no family name to copy.
    menu->SetItemVisiable(kCopyGuildItem, !list->GetString(row, kGuildColumn).empty());
    menu->ShowPopupMenu(true);
}

void RankWnd::OnMenuItemClick(int item)
{
    const RDWnd2DListBoxCL* list = GetList();
    const int row = list ? list->GetCurSel().row : -1;
    if (row < 0)
        return;
    // The list holds GBK text. The messages below need UTF-8 and convert it, while the player
    // request takes the name as it stands in the cell.
    const std::string name = list->GetString(row, kNameColumn);
    switch (item) {
    case 0:
        Tools::AddTempSystemInfo(Text(kTextNameCopied) + StringHelper::convertGBKToUTF8(name, true),
                                 RDColor::COLORTABLE[0], RDColor::COLORTABLE[kMenuLineColor]);
        break;
    case kCopyGuildItem: {
        // A player without a guild has nothing to copy, so no line reports a copy.
        const std::string guild = list->GetString(row, kGuildColumn);
        if (!guild.empty())
            Tools::AddTempSystemInfo(Text(kTextGuildCopied) + StringHelper::convertGBKToUTF8(guild, true),
                                     RDColor::COLORTABLE[0], RDColor::COLORTABLE[kMenuLineColor]);
        break;
    }
    case 2:
        CFriendDataMgr::ReqForPlayerInfo(name);
        break;
    default:
        break;
    }
}
