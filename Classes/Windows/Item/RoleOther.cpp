/*
 * Shows three numbers of the player, each as a caption with a value field beside it, and asks the
 * server for the custom values once built. Index n joins the parts: caption n goes to "TEXTn" and
 * value n to "Editn". As a registered observer the page refreshes its numbers through
 * UpdataRoleProperty.
 */
#include "Classes/Windows/Item/RoleOther.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Actors/CPlayerSelf.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/VariableMessages.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr RDColor kCaptionColor = 0xFFD2CA66;
// The order must match the values array in UpdataRoleProperty, or numbers would stand beside the
// wrong captions.
constexpr WordingKey kCaptions[] = {WordingKey("亲密度："), WordingKey("荣耀值："), WordingKey("PK值：")};

}  // namespace

RoleOther::RoleOther(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    GameDataObsever::GetInstance()->RegisterRolePropertyObs(this);
    Build("RoleOther");
    for (int index = 0; index < std::ssize(kCaptions); ++index) {
        const std::string caption = Format("TEXT%d", index);
        SetChildUtf8(caption, Wording(kCaptions[index]));
        if (auto* label = FindChild<RDWnd2DEditCL>(caption))
            label->SetTextColor(kCaptionColor);
        MakeLabel(caption);
        IgnoreTouches(caption);
        IgnoreTouches(Format("EditBK%d", index));
        const std::string value = Format("Edit%d", index);
        if (auto* edit = FindChild<RDWnd2DEditCL>(value)) {
            edit->SetBNumber(true);
            // Zero is what shows if no player exists yet, since UpdataRoleProperty then returns
            // early.
            edit->SetInt(0);
        }
        MakeLabel(value);
        IgnoreTouches(value);
    }
    UpdataRoleProperty();
    AskForCustomValues();
}

void RoleOther::AskForCustomValues(CPlayerSelf* sender)
{
    const auto request = MakeMessage<Proto::PlayerCustomReq>();
    // A given player object sends the request itself; null sends it through the network manager.
    if (sender)
        sender->SendPkg(request);
    else
        CNetMgr::GetInstance()->SendPkg(request);
}

void RoleOther::UpdataRoleProperty()
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    // Without a player the fields keep their last numbers.
    if (!player)
        return;
    const SRoleProp& role = player->GetRoleProperty();
    const int values[] = {role.loverRelation, role.glory, role[RoleAttr::PkValue]};
    for (int index = 0; index < std::ssize(values); ++index) {
        if (auto* edit = FindChild<RDWnd2DEditCL>(Format("Edit%d", index)))
            edit->SetInt(values[index]);
    }
}
