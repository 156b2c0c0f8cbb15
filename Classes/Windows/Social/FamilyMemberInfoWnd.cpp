/*
 * Fills seven numbered edits with the data of one member. The constructor turns the edits into
 * labels, and UpdateUI formats the fields, writes them in order and makes the card visible;
 * closing just hides the card, so it can be filled again.
 */
#include "Classes/Windows/Social/FamilyMemberInfoWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/DataMgr/PlayerNameText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"

namespace {

constexpr int kTextLevel = 477;

std::string EditName(int index)
{
    return "Edit" + std::to_string(index);
}

}  // namespace

FamilyMemberInfoWnd::FamilyMemberInfoWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    if (Build("FamilyMemberInfoWnd"))
        Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    for (int index = 0; index < kEditCount; ++index)
        MakeLabel(EditName(index));
    OnTap("Close", &FamilyMemberInfoWnd::CloseBtn_OnLButtonUp);
}

void FamilyMemberInfoWnd::UpdateUI(const Proto::MEMBER_INFO& member)
{
    SetVisibleM(true);
    // The position in this array is the number of the edit: the name goes to Edit0, the joining
    // date to Edit6. A change of order here moves values on the card. The level is followed by its
    // text without a space, and a joining time of 0 leaves the date empty instead of showing a
    // date counted from zero.
    const std::string fields[kEditCount] = {
        PlainPlayerName(member.roleName.View()),
        Format("%d%s", static_cast<int>(member.level), GbkText(kTextLevel)),
        CFamilyDataMgr::GetInstance()->GetTitleNameByTitleID(member.titleId),
        std::to_string(member.param3),
        std::to_string(member.param4),
        std::to_string(member.param5),
        member.joinTime != 0 ? Tools::GetTimeStrWithFormat(member.joinTime, "%Y-%m-%d") : std::string(),
    };
    for (int index = 0; index < kEditCount; ++index)
        SetChildGbk(EditName(index), fields[index]);
}
