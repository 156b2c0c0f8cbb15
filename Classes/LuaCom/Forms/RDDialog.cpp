/*
 * Draws a movable frame with a centred title and an optional close button, and closes itself when
 * the character it is tied to is out of reach. The tie begins as a name; the first update turns it
 * into an id, and later updates measure the distance by that id. Size changes pass through
 * SetSizeM, which keeps the button at the right edge.
 */
#include "Classes/LuaCom/Forms/RDDialog.h"

#include "Classes/Actors/CNpc.h"
#include "Classes/Actors/CPlayer.h"
#include "Classes/World/GameSence.h"
#include "Classes/World/GameUtilty.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/NpcConfig.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Core/FontKeeper.h"

namespace {

constexpr uint32_t kCloseImage = 1906300005;
constexpr int kCloseFromRight = 32;
constexpr int kCloseTop = 5;
constexpr int kTitleTop = 13;
constexpr int kTagTitle = 120;
constexpr RDColor kTitleColor = 0xFFDABE82;
// The first distance that counts as gone: at 8 grid cells the dialog stays, at 9 it closes.
constexpr int kOutOfReach = 9;

}  // namespace

RDDialog::RDDialog(std::string name, RDWndBaseCL* parent) : RDWnd2DImageCL(std::move(name), parent, 0, 0, 0)
{
    SetMoveWithLBM();
    SetIsESCClose(true);
    AddFlagsM(kWndTopOnActivate);
    m_TextColor = kTitleColor;
}

void RDDialog::SetHasCloseButton(bool has)
{
    // Acts only when the wish differs from the present state, so applying a form again does not
    // add a second button.
    RDWnd2DBaseCL* button = m_closeButton.GetLive();
    if (button && !has) {
        button->CloseM();
    } else if (!button && has) {
        button = new RDWnd2DButtonCL(GetIDM() + "_close", this, kCloseImage, 0, 0);
        button->AttachNode();
        button->SetOnLButtonUp([this](EventDataD&) { CloseM(); });
        m_closeButton = WndHandle<RDWnd2DBaseCL>(button);
        PlaceCloseButton();
    }
}

void RDDialog::PlaceCloseButton() const
{
    if (RDWnd2DBaseCL* button = m_closeButton.Get())
        button->SetPosM(m_nWidth - kCloseFromRight, kCloseTop);
}

void RDDialog::TieToNpc(const std::string& name)
{
    m_npcName = name;
    // Forgets the id of the former character, or the new name would never be looked up.
    m_npcId = 0;
}

void RDDialog::SetSizeM(int width, int height)
{
    RDWnd2DImageCL::SetSizeM(width, height);
    PlaceCloseButton();
}

bool RDDialog::DrawM(ICanvas* canvas)
{
    RDWnd2DImageCL::DrawM(canvas);
    if (m_strText.empty()) {
        // The title is a kept node, so an emptied text has to hide what an earlier draw left.
        HidePart(kTagTitle);
        return true;
    }
    const FontKeeper keeper(canvas);
    canvas->SetCurFont("SIMLI18");
    const int width = canvas->GetGBKStrWidth(m_strText);
    // Above the frame, whose pieces may arrive later.
    if (Engine::Node* title =
            canvas->TextOut((m_nWidth - width) / 2, kTitleTop, m_strText, m_TextColor, GetNode(), kTagTitle))
        title->SetZOrder(1);
    return true;
}

void RDDialog::UpDatedataM()
{
    if (!m_npcName.empty() && IsLiveM() && !IsNpcInReach()) {
        // With the name gone the check stops, and closing is requested only once.
        m_npcName.clear();
        CloseM();
    }
    RDWnd2DImageCL::UpDatedataM();
}

bool RDDialog::IsNpcInReach()
{
    const GameSence& scene = *GameSence::GetInstance();
    const CPlayer* player = scene.GetSelfRole();
    // Without a player, a tied dialog closes.
    if (!player)
        return false;
    if (m_npcId != 0) {
        const auto npc = scene.GetRoleByID(m_npcId);
        return npc && GameUtilty::GetGridDis(player->GetCurPosition(), npc->GetCurPosition()) < kOutOfReach;
    }
    auto* table = DBManager::GetInstance()->GetNPCConfig();
    const auto* record = table ? table->GetByKeyName(StringHelper::convertUTF8ToGBK(m_npcName, true)) : nullptr;
    // The pass that finds the character reports it in reach without measuring; one that cannot be
    // found counts as out of reach.
    if (const auto npc = record ? scene.GetNPCByTemplateID(record->id) : RDSmartPtr<CNpc>())
        m_npcId = npc->GetID();
    return m_npcId != 0;
}
