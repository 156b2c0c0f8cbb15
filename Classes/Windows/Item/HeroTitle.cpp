/*
 * Fills a list with titles and stores what it later needs in the rows themselves: the entry as the
 * row's text id, ownership as its text colour. Selected reads both back, and the description and
 * the show button rely on its answer, so the fill and the read must agree on the colour. The name
 * of the title now shown comes separately, from the hero's role properties in UpDatedataM.
 */
#include "Classes/Windows/Item/HeroTitle.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/Windows/Item/PlayerTitle.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/FixedText.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/TitleConfig.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr char kList[] = "TitlesLB";
constexpr char kDescription[] = "CurTitleDescRE";
constexpr uint32_t kDescriptionFlags = 64;

const DATA::TitleConfig* Titles()
{
    return DBManager::GetInstance()->GetTitleConfig();
}

}  // namespace

HeroTitle::HeroTitle(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build("HeroTitle");
    OnTap("ShowTitle", &HeroTitle::ShowTitle_OnLButtonUp);
    OnTap("HideTitle", &HeroTitle::HideTitle_OnLButtonUp);
    Bind(kList, WndEvent::ListSelectChange, &HeroTitle::TitleLB_OnSelectChange);
    MakeLabel("CurTitleEdit");
    if (auto* description = Child<RDWnd2DRichEditCL>(kDescription)) {
        description->AddFlagsM(kDescriptionFlags);
        description->SetEditEnable(false);
    }
    TitleDataUpdata();
    UpDatedataM();
}

RDWnd2DListBoxCL* HeroTitle::List() const
{
    return Child<RDWnd2DListBoxCL>(kList);
}

void HeroTitle::TitleDataUpdata()
{
    RDWnd2DListBoxCL* list = List();
    const DATA::TitleConfig* titles = Titles();
    if (!list || !titles)
        return;
    list->Clear();
    const auto add = [&](const DATA::Title& title, uint32_t id, bool owned) {
        list->ListAddString(std::string(TextOf(title.name)),
                            owned ? RDColor::COLORTABLE[0] : PlayerTitle::NotOwnedColor());
        // The row just added is the last one, so its index is the count less one.
        list->SetTextID(list->GetStrNum() - 1, id);
    };
    const std::vector<int>& owned = GUIDataManager::GetInstance()->GetHeroTitles();
    for (const int entry : owned) {
        // The low 16 bits of an owned entry are the title id: 0x00010005 looks up title 5. The
        // whole entry becomes the row's text id, and so Selected masks it again.
        if (const DATA::Title* title = titles->Get(static_cast<uint16_t>(entry & 0xFFFF)))
            add(*title, static_cast<uint32_t>(entry), true);
    }
    // Owned titles are left out here because the first pass has listed them, even those whose
    // tetelShow is 0.
    for (const DATA::Title* title : titles->records) {
        const bool isOwned = std::ranges::any_of(owned, [&](int entry) { return (entry & 0xFFFF) == title->id; });
        if (title->tetelShow != 0 && !isOwned)
            add(*title, title->id, false);
    }
    // Without this call the description would still be that of the row chosen before the refill.
    TitleLB_OnSelectChange();
}

std::pair<uint16_t, bool> HeroTitle::Selected() const
{
    const RDWnd2DListBoxCL* list = List();
    const int row = list ? list->GetCurSel().row : -1;
    if (row < 0 || row >= list->GetStrNum())
        return {0, false};
    // Ownership is judged by colour alone, so an owned row must never be drawn in NotOwnedColor.
    return {static_cast<uint16_t>(list->GetTextID(row) & 0xFFFF),
            list->GetTextColorByIdx(row, 0) != PlayerTitle::NotOwnedColor()};
}

void HeroTitle::TitleLB_OnSelectChange()
{
    auto* description = Child<RDWnd2DRichEditCL>(kDescription);
    if (!description)
        return;
    description->Clear();
    const auto [id, owned] = Selected();
    const DATA::TitleConfig* titles = Titles();
    // An owned title shows its tips, any other its tipsSource. Id 0 means no selection and leaves
    // the description empty.
    if (const DATA::Title* title = id != 0 && titles ? titles->Get(id) : nullptr)
        description->AddString(TextOf(owned ? title->tips : title->tipsSource));
}

void HeroTitle::ShowTitle_OnLButtonUp()
{
    const auto [id, owned] = Selected();
    if (id != 0 && owned && GameSence::GetInstance()->GetHeroRole())
        PlayerTitle::SendTitle(id);
}

void HeroTitle::HideTitle_OnLButtonUp()
{
    // Title id 0 stands for showing none.
    PlayerTitle::SendTitle(0);
}

void HeroTitle::UpDatedataM()
{
    if (const CPlayer* hero = GameSence::GetInstance()->GetHeroRole()) {
        const std::string shown = PlayerTitle::NameOf(hero->GetRoleProperty()[RoleAttr::TitleId]);
        if (GetChildText("CurTitleEdit") != shown)
            SetChildGbk("CurTitleEdit", shown);
    }
    GameWnd::UpDatedataM();
}
