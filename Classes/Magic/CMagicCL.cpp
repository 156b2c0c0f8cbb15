/*
 * Runs one magic from creation to its end and draws it. The constructor settles the timing from
 * the template, Update moves the age and, for a flying magic, the position, and Show works out
 * frame, height, opacity and place from that state. Sound and picture both take their spot from
 * GetCurPos, so they follow the target or the flight, whichever applies.
 */
#include "Classes/Magic/CMagicCL.h"

#include "Classes/Actors/ImageSprite.h"
#include "Classes/App/CSoundManagerCL.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

using Template = CMagicNewTemplateCL;

/// A flight that has not caught up with its target by then ends where it is.
constexpr int kLongestFlight = 10'000;

float Length(Engine::Vec2 way)
{
    return std::hypot(way.x, way.y);
}

}  // namespace

// Needs a template, since the timing is read from it. A flight ignores the template's life time;
// otherwise 0 means one pass of the frames, so 8 frames of 100 ms last 800 ms, and a negative
// value stays as no limit.
CMagicCL::CMagicCL(MagicInfo info, std::shared_ptr<CMagicNewTemplateCL> prop)
    : m_info(std::move(info)), m_prop(std::move(prop)), m_speed(m_prop->Get(Template::kSpeed)),
      m_frameCount(std::max(1, m_prop->Get(Template::kFrames))),
      m_frameTime(std::max(1, m_prop->Get(Template::kFrameTime))), m_lifeTime(m_prop->Get(Template::kLifeTime)),
      m_flightPos(m_info.emitter.GetCurPos()), m_heading(m_info.target.GetCurPos() - m_flightPos)
{
    if (Flies())
        m_lifeTime = kLongestFlight;
    else if (m_lifeTime == 0)
        m_lifeTime = int64_t{m_frameCount} * m_frameTime;
    data_magic_map.Enter(this);
}

CMagicCL::~CMagicCL()
{
    Hide();
    // The registry was given the bare pointer, so the entry must not outlive the object.
    data_magic_map.Erase(this);
}

Engine::Vec2 CMagicCL::GetCurPos() const
{
    return Flies() ? m_flightPos : m_info.target.GetCurPos();
}

bool CMagicCL::Update()
{
    // The logical tick can be set back a little; a magic then waits.
    const int age = std::max(m_age, static_cast<int32_t>(RDGetTickCount() - m_info.startTick));
    const int elapsed = age - std::exchange(m_age, age);
    if (Flies() && !Fly(elapsed))
        return false;
    return m_lifeTime < 0 || m_age < m_lifeTime;
}

// Heads anew for wherever the target is now, so a moving target is chased. At 300 pixels a second,
// 50 ms give a step of 15; with 15 or less to go the flight lands exactly on the target.
bool CMagicCL::Fly(int elapsed)
{
    const Engine::Vec2 way = m_info.target.GetCurPos() - m_flightPos;
    const float distance = Length(way);
    const float step = static_cast<float>(m_speed) * static_cast<float>(elapsed) / 1000;
    // Catches a distance of 0 too, which would otherwise be a divisor below.
    if (step >= distance) {
        m_flightPos = m_info.target.GetCurPos();
        return false;
    }
    m_heading = way;
    m_flightPos = m_flightPos + way * (step / distance);
    m_flown += step;
    return true;
}

void CMagicCL::LetGoOf(const RoleCL& role)
{
    m_info.emitter.LetGoOf(role);
    m_info.target.LetGoOf(role);
}

void CMagicCL::PlaySound(CMagicNewTemplateCL::Field which) const
{
    const std::string& event = m_prop->Get<std::string>(which);
    if (event.empty())
        return;
    const Engine::Vec2 position = GetCurPos();
    CSoundManagerCL::GetInstance()->Play({.kind = SoundPlayD::k3D, .name = event, .x = position.x, .y = position.y},
                                         kVolumeWorld);
}

void CMagicCL::Show(const GameSence& scene)
{
    if (!IsToBeSeen(scene)) {
        Hide();
        return;
    }
    if (!m_sprite)
        MakeSprite();

    const RenderLayers& layers = *scene.GetRenderLayers();
    const int layer = m_prop->Get(Template::kLayer);
    Engine::Node* parent = layer == Template::kOnGround      ? layers.ground
                           : layer == Template::kAmongBodies ? layers.bodies
                                                             : scene.GetEffectLayer();
    const Engine::Vec2 position = GetCurPos();
    const int depth = static_cast<int>(position.y) + 1;  // just in front of a role on the same spot
    if (m_sprite->GetParent() != parent)
        parent->AddChild(m_sprite, depth);
    else if (m_sprite->GetZOrder() != depth)
        m_sprite->SetZOrder(depth);

    m_sprite->SetImage(int64_t{m_prop->Get<uint32_t>(Template::kImage)} + GetFrame());
    // The height lifts only the picture; its depth still comes from the spot on the map.
    m_sprite->SetPosition(scene.LeftTop2LeftBotPixes({position.x, position.y - GetHeight()}));
    m_sprite->SetColor({255, 255, 255, GetOpacity()});
    if (m_prop->Get<bool>(Template::kRotates))
        m_sprite->SetRotation(std::atan2(m_heading.y, m_heading.x) * 180 / std::numbers::pi_v<float>);
}

void CMagicCL::Hide()
{
    if (m_sprite && m_sprite->GetParent())
        m_sprite->RemoveFromParent();
}

// A picture riding on a role is shown exactly when the role is, without a view test of its own.
bool CMagicCL::IsToBeSeen(const GameSence& scene) const
{
    if (m_prop->Get<uint32_t>(Template::kImage) == 0 || !scene.GetRenderLayers())
        return false;
    const RoleCL* carrier = Flies() ? nullptr : m_info.target.role.get();
    return carrier ? carrier->IsShown() : scene.IsInView(GetCurPos());
}

void CMagicCL::MakeSprite()
{
    m_sprite = Engine::MakeRef<ImageSprite>();
    if (const int percent = m_prop->Get(Template::kScale); percent > 0)
        m_sprite->SetScale(static_cast<float>(percent) / 100);
    if (m_prop->Get<bool>(Template::kAdditive))
        m_sprite->SetBlendFunc(Engine::kBlendAdditive);
}

int CMagicCL::GetFrame() const
{
    // Loops: with 8 frames of 100 ms, age 950 gives 9 % 8, frame 1. The constructor keeps both
    // divisors at 1 or more.
    return m_age / m_frameTime % m_frameCount;
}

float CMagicCL::GetHeight() const
{
    const auto height = static_cast<float>(m_prop->Get(Template::kHeight));
    if (m_flown <= 0)
        return height;
    // The share of the way covered: 30 pixels flown and 90 to go give 0.25, and so three quarters
    // of the arc; halfway gives all of it.
    const float share = m_flown / (m_flown + Length(m_info.target.GetCurPos() - m_flightPos));
    return height + static_cast<float>(m_prop->Get(Template::kArc)) * 4 * share * (1 - share);
}

uint8_t CMagicCL::GetOpacity() const
{
    const int64_t fadeTime = m_prop->Get(Template::kFadeTime);
    if (fadeTime <= 0)
        return 255;
    // Without a limit there is only a fade-in. With a life of 1000 and a fade of 200, age 50 gives
    // 63 and age 900 gives 127.
    const int64_t fromEnds = m_lifeTime < 0 ? m_age : std::min<int64_t>(m_age, m_lifeTime - m_age);
    return static_cast<uint8_t>(255 * std::clamp<int64_t>(fromEnds, 0, fadeTime) / fadeTime);
}
