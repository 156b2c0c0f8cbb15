// Showing a role, and picking it.
#include "Classes/Actors/RoleCL.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/ImageSprite.h"
#include "Classes/Actors/MagicWeapon.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Foundation/Core/TickCount.h"

#include "QVGUI/RichText/GUIStringParse.h"
#include <algorithm>
#include <cmath>

namespace {

constexpr uint32_t kFlashTime = 120;
constexpr RDColor kFlashTint = 0xFFFF8878;
/// By RoleType.
constexpr RDColor kSelectionColors[] = {0xFFFFE070, 0xFF80F080, 0xFFFF5848};
/// However small the figure, a finger can hit this much around its feet.
constexpr RDRect kLeastTapBox = RDRect::FromEdges(-24, -40, 24, 12);

}  // namespace

void RoleCL::Show(const RenderLayers& layers)
{
    // Read before the nodes are placed, to recognise a role that has just come into view. Its
    // labels then start unshifted instead of where they were last pushed.
    const bool shownBefore = IsShown();
    PlaceNodes(layers, GetCurPos(), m_corpse);
    DrawAvatar(m_drawOffset.x, m_drawOffset.y, GetBodyColor());
    DrawSelectionRing();
    if (m_magicWeapon)
        m_magicWeapon->Draw(*getSprite(), GetBodyHeight());

    RoleOverhead& overhead = GetOverhead();
    if (!shownBefore)
        overhead.ForgetPlace();
    // The plate goes before UpdateOverhead, because SetPlate makes new labels, and the frame's
    // name colour must be set on those.
    if (std::exchange(m_namePlateStale, false)) {
        NamePlate plate;
        DescribeNamePlate(plate);
        overhead.SetPlate(plate);
    }
    UpdateOverhead(overhead);
    overhead.Draw(GetBodyHeight(), m_alive);
}

void RoleCL::DrawAvatar(int x, int y, RDColor color)
{
    m_avatar->Draw(*getSprite(), x, y, color, GetTextureSkip());
}

// The alpha comes from the buff tint even during a flash, so being hit does not reveal a stealthy
// role. Stealth's 110, with m_opacity at 255 and a fade 300 ms old, gives 110 - 110 * 300 / 600 =
// 55.
RDColor RoleCL::GetBodyColor() const
{
    const uint32_t now = RDGetTickCount();
    const RDColor tint = m_flashTick && now - *m_flashTick < kFlashTime ? kFlashTint : m_buffColor;
    int opacity = m_buffColor.Alpha() * m_opacity / 255;
    // The fade tick may lie ahead, when a role is taken away while still falling. The signed
    // difference is then negative and is clamped to 0, so the role stays at full strength until
    // the tick comes.
    if (m_fadeTick)
        opacity -= opacity * std::clamp(static_cast<int32_t>(now - *m_fadeTick), 0, kFadeTime) / kFadeTime;
    return tint.WithAlpha(static_cast<uint8_t>(opacity));
}

void RoleCL::DrawSelectionRing()
{
    constexpr int kUnderFeet = -2;
    if (!m_selected || !m_alive) {
        // The pointer is cleared together with the removal, since the parent node holds the ring;
        // the next selection makes a new one.
        if (m_selectionRing)
            std::exchange(m_selectionRing, nullptr)->RemoveFromParent();
        return;
    }
    if (!m_selectionRing)
        m_selectionRing = ImageSprite::AddTo(*getSprite(), kUnderFeet);
    m_selectionRing->SetImage(ActorImages::kSelectionRing);
    m_selectionRing->SetColor(Engine::Color::FromArgb(AvatarCL::USEUSERSELECTCOLOR ? AvatarCL::DRAWSELECTCOLOR
                                                                                   : kSelectionColors[GetType()]));
}

const Engine::Node* RoleCL::GetHeadNode() const
{
    return IsShown() && m_overhead ? &m_overhead->GetHead() : nullptr;
}

RoleOverhead& RoleCL::GetOverhead()
{
    // Made on first use, because it needs the overhead and speech nodes.
    if (!m_overhead)
        m_overhead = std::make_unique<RoleOverhead>(*GetOverheadNode(), *GetSpeechNode());
    return *m_overhead;
}

bool RoleCL::IsRectIn(int x, int y) const
{
    // Measured from the feet as drawn, so the draw offset is taken off as well as the position.
    const int dx = x - static_cast<int>(GetCurPos().x) - m_drawOffset.x;
    const int dy = y - static_cast<int>(GetCurPos().y) - m_drawOffset.y;
    return kLeastTapBox.Contains(dx, dy) || m_avatar->GetBodyRect().Contains(dx, dy);
}

bool RoleCL::IsHeadIn(int x, int y) const
{
    const Engine::Vec2 feet = GetCurPos();
    // Map y runs downwards and the overhead's y upwards, hence the swapped subtraction: feet at
    // (100, 200) and a point at (110, 120) give (10, 80).
    return GetHeadNode() &&
           m_overhead->Covers({static_cast<float>(x) - std::round(feet.x), std::round(feet.y) - static_cast<float>(y)});
}

void RoleCL::SetRoleTalkString(std::string_view text)
{
    // Speech of a role out of view is dropped, not kept for later.
    if (IsShown())
        GetOverhead().Say(ParseTalkItem(text));
}

std::string RoleCL::ParseTalkItem(std::string_view text)
{
    // A voice is heard in the chat; over the head it would show as its markup.
    if (GUIStringParse::IsLinkControl(text, "VOICE"))
        return {};
    return ChatFaceData::GetInstance()->ParseChatReqData(text);
}
