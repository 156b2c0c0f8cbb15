/*
 * Shows whether the player is walking or fighting by itself and offers a flight to a stored
 * target. The script supplies the controls and may replace the two images through user values; a
 * tap hands the target to the player and then forgets it.
 */
#include "Classes/Windows/Quest/AutoPathWnd.h"

#include "Classes/Actors/CPlayerSelfCL.h"
#include "Classes/World/GameSence.h"

AutoPathWnd::AutoPathWnd(const std::string& name) : GameWnd(name)
{
    BuildScript("AutoPathWnd");
    OnTap("FlyShoes", &AutoPathWnd::FlyShoes_OnLButtonUp);
    // A user value of 0 keeps the built-in image.
    if (const int image = GetUserData(0))
        m_walkingImage = static_cast<uint32_t>(image);
    if (const int image = GetUserData(1))
        m_fightingImage = static_cast<uint32_t>(image);
}

// These two are called in every frame, so they touch a control only for a change.

void AutoPathWnd::ShowFlyShoes(bool show)
{
    if (RDWnd2DBaseCL* button = FindChild("FlyShoes"); button && button->GetVisibleM() != show)
        button->SetVisibleM(show);
}

void AutoPathWnd::SetAutoBattle(bool fighting)
{
    const uint32_t image = fighting ? m_fightingImage : m_walkingImage;
    if (RDWnd2DBaseCL* effect = FindChild("EffectImage"); effect && effect->GetImageID() != image)
        effect->SetImageID(image);
}

void AutoPathWnd::FlyShoes_OnLButtonUp()
{
    const auto player = GameSence::GetInstance()->GetPlayerSelf();
    if (player && m_target.x != kUnset && m_target.y != kUnset)
        player->SetFlyShoePos(m_target.x, m_target.y, m_target.map);
    // Runs even when no flight has started, so a second tap does nothing until SetFlyTo gives a
    // new target.
    ClearFlyTo();
}
