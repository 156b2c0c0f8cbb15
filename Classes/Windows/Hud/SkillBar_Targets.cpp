// Picking a target: with two buttons, or with a diagonal swipe on the attack button.
#include "Classes/Windows/Hud/SkillBar.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

constexpr int kSwipeSlack = 5;
constexpr int kFlashMs = 1000;
constexpr int kArrowZOrder = 101;
constexpr float kPressedScale = 1.1f;

/// The controls of one kind of target.
struct TargetControls {
    GameSence::SelectKind kind;
    const char* button;
    const char* flash;
    const char* word;
    const char* arrow;
};

constexpr TargetControls kPlayers{GameSence::kSelectPlayer, "BtnPlayer1", "PlayerFlashImg", "PlayerWordImg",
                                  "PlayerArrowImg"};
constexpr TargetControls kMonsters{GameSence::kSelectMonster, "BtnMonster1", "MonsterFlashImg", "MonsterWordImg",
                                   "MonsterArrowImg"};

// The two kinds of control are scaled by different calls. Null, or a control of another kind, is
// left alone.
void Scale(RDWndBaseCL* control, float scale)
{
    if (auto* button = dynamic_cast<RDWnd2DButtonCL*>(control))
        button->ButtonSetScale(scale, scale);
    else if (auto* image = dynamic_cast<RDWnd2DImageCL*>(control))
        image->SetImageScale(scale, scale, 0);
}

}  // namespace

void SkillBar::SetUpTargetChoice()
{
    for (const TargetControls& names : {kPlayers, kMonsters}) {
        if (RDWnd2DBaseCL* button = Child(names.button)) {
            button->SetWndParam(names.kind);
            // The target is picked on the press, not on the release. The kind is captured by value
            // because `names` refers to a list that is gone after the loop, and SelectTarget has
            // to stay static because no window is captured.
            button->SetOnLButtonDown([kind = names.kind](EventDataD& event) {
                Scale(event.m_pWnd, kPressedScale);
                SelectTarget(kind);
            });
            const auto release = [](EventDataD& event) { Scale(event.m_pWnd, 1); };
            button->SetOnLButtonUp(release);
            // A finger that slides off the button must also restore its size, or it would stay
            // enlarged.
            button->SetOnMouseOut(release);
        }
        // Transparent until Flash runs its alpha trace.
        if (auto* flash = FindChild<RDWnd2DImageCL>(names.flash))
            flash->SetImageColor(flash->GetImageColor().WithAlpha(0));
        if (const RDWndBaseCL* arrow = FindChildM(names.arrow))
            arrow->GetNode()->SetZOrder(kArrowZOrder);
    }
    TransSelectTargetStyle(m_TargetSelectType);
}

// Style 0 shows the pictures that go with the swipe and hides the buttons; any other value does
// the reverse.
void SkillBar::TransSelectTargetStyle(int style)
{
    for (const TargetControls& names : {kPlayers, kMonsters}) {
        SetChildVisible(names.button, style != 0);
        for (const char* name : {names.flash, names.word, names.arrow}) {
            if (RDWndBaseCL* image = FindChildM(name))
                image->SetVisibleM(style == 0);
        }
    }
}

// Both directions must exceed the slack, so a straight swipe still counts as a tap: 50 right and 4
// up gives min 4, which is not above 5. From (100, 100), a release at (130, 70) is 30 right and 30
// up and picks a player, and (70, 130) picks a monster. A release at (130, 130) goes right and
// down, so the signs differ and nothing is picked.
void SkillBar::AttackBtn_OnSwipe(const EventDataD& event)
{
    const int right = event.m_nX - m_pressPoint.x;
    const int up = m_pressPoint.y - event.m_nY;
    if (std::min(std::abs(right), std::abs(up)) <= kSwipeSlack)
        return TapCell(*event.m_pWnd);

    ShowAttackPressed(false);
    if ((right > 0) != (up > 0))
        return;
    const TargetControls& names = right > 0 ? kPlayers : kMonsters;
    SelectTarget(names.kind);
    Flash(names.flash);
}

// Any kind but kSelectPlayer searches for a monster. The tip appears when the world reports
// failure.
void SkillBar::SelectTarget(int kind)
{
    GameSence* world = GameSence::GetInstance();
    if (!(kind == GameSence::kSelectPlayer ? world->OnSelectTargetPlayer() : world->OnSelectTargetMonster()))
        ShowTipNoPlayerOrMonster(kind);
}

void SkillBar::ShowTipNoPlayerOrMonster(int kind)
{
    // The number of the kind goes into the script call, so the script depends on the values of
    // SelectKind.
    CLuaEngine::GetInstance()->RunLuaString(Format("SkillBar.TipNoPlayerOrMonster(%d)", kind), "SkillBar.lua");
}

void SkillBar::Flash(const char* imageName)
{
    auto* image = FindChild<RDWnd2DImageCL>(imageName);
    if (!image)
        return;
    const Engine::Vec2 place{image->GetPosM().x, image->GetPosM().y};
    image->SetImageDrawType(RDWnd2DImageCL::kDrawTrace);
    image->ResetTracePoint();
    // Both points lie at the image's own place, so it does not move: it fades in for 1000 ms and
    // out for another 1000.
    for (const bool fadeIn : {true, false})
        image->AddTracePoint(place.x, place.y, kFlashMs, fadeIn, 0, RDWnd2DImageCL::kTraceAlpha);
}
