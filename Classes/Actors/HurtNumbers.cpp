/*
 * Builds short-lived rows of glyph sprites that pop up, rise and fade within a second. Adding a
 * number just prepares a detached node with a start tick. GetColumn then measures the rows and
 * returns the strip they need, whose shift the caller may change, and Draw attaches each row once
 * its time has come, freezing the shift of that moment. GetColumn therefore has to come before
 * Draw for a new row to use the current strip.
 */
#include "Classes/Actors/HurtNumbers.h"

#include "Classes/Actors/ImageSprite.h"
#include "Foundation/Core/TickCount.h"

#include <algorithm>
#include <cmath>

namespace {

// Offsets from the image of 0: the two signs follow the ten digits of a set.
constexpr int kMinusGlyph = 10;
constexpr int kPlusGlyph = 11;
/// Glyphs overlap by their outlines.
constexpr float kAdvance = 0.8f;

constexpr size_t kMaxNumbers = 8;
constexpr int32_t kLifeTime = 1000;
/// Numbers that come together start this far apart, so that each can be read.
constexpr int32_t kSpacing = 180;
constexpr float kRise = 70;
constexpr float kPopShare = 0.12f;
constexpr float kFadeShare = 0.35f;

// Negative while the start still lies ahead, because the unsigned difference is read as signed.
int32_t AgeOf(uint32_t startTick)
{
    return static_cast<int32_t>(RDGetTickCount() - startTick);
}

}  // namespace

HurtNumbers::HurtNumbers() = default;
HurtNumbers::~HurtNumbers() = default;

void HurtNumbers::AddNumber(int damage, int64_t digits)
{
    // A damage of -25 gives the images digits + 11, digits + 2 and digits + 5.
    std::vector<int64_t> imageIds{digits + (damage < 0 ? kPlusGlyph : kMinusGlyph)};
    // Widened before std::abs, since the lowest int has no positive counterpart in 32 bits.
    for (const char digit : std::to_string(std::abs(int64_t{damage})))
        imageIds.push_back(digits + (digit - '0'));
    Add(imageIds);
}

void HurtNumbers::AddWord(int64_t imageId)
{
    Add({imageId});
}

void HurtNumbers::Add(const std::vector<int64_t>& imageIds)
{
    if (m_numbers.size() == kMaxNumbers)
        RemoveOldest();
    // Four numbers added at the same tick start after 0, 180, 360 and 360 ms: the clamp keeps a
    // burst from falling far behind the blows.
    const int32_t wait = m_numbers.empty() ? 0 : kSpacing - AgeOf(m_numbers.back().startTick);

    Number number;
    number.node = Engine::MakeRef<Engine::Node>();
    number.node->SetCascadeOpacity(true);
    number.startTick = RDGetTickCount() + static_cast<uint32_t>(std::clamp(wait, 0, 2 * kSpacing));
    for (const int64_t id : imageIds)
        number.glyphs.push_back({id, ImageSprite::AddTo(*number.node)});
    m_numbers.push_back(std::move(number));
}

void HurtNumbers::RemoveOldest()
{
    // Once drawn, the node is also held by its parent, so erasing the entry alone would leave it
    // on screen.
    m_numbers.front().node->RemoveFromParent();
    m_numbers.erase(m_numbers.begin());
}

void HurtNumbers::RemoveFaded()
{
    while (!m_numbers.empty() && AgeOf(m_numbers.front().startTick) >= kLifeTime)
        RemoveOldest();
}

bool HurtNumbers::LayOut(Number& number)
{
    float width = 0;
    float height = 0;
    for (const Glyph& glyph : number.glyphs) {
        // A picture that is still loading leaves the number unlaid, and the next frame tries
        // again.
        if (!glyph.sprite->SetImage(glyph.imageId))
            return false;
        width += glyph.sprite->GetContentSize().width * kAdvance;
        height = std::max(height, glyph.sprite->GetContentSize().height);
    }
    number.size = {width, height};
    // Centres the row on the node: two glyphs 20 wide advance by 16 each and sit at -8 and 8.
    float x = -width / 2;
    for (const Glyph& glyph : number.glyphs) {
        const float advance = glyph.sprite->GetContentSize().width * kAdvance;
        glyph.sprite->SetPosition(x + advance / 2, 0);
        x += advance;
    }
    return true;
}

LabelBox* HurtNumbers::GetColumn(Engine::Vec2 foot, float height)
{
    RemoveFaded();
    Engine::Size size;
    for (Number& number : m_numbers) {
        number.laidOut = number.laidOut || LayOut(number);
        size = {std::max(size.width, number.size.width), std::max(size.height, number.size.height)};
    }
    if (size.width == 0) {
        m_column.shift = 0;
        return nullptr;
    }
    m_column = {std::floor(foot.x - size.width / 2), foot.y + height - size.height / 2, std::ceil(size.width),
                std::ceil(kRise + size.height), m_column.shift};
    return &m_column;
}

void HurtNumbers::Draw(Engine::Node& parent, float height)
{
    constexpr int kOverAllElse = 10;
    RemoveFaded();
    for (Number& number : m_numbers) {
        const float progress = static_cast<float>(AgeOf(number.startTick)) / kLifeTime;
        number.laidOut = number.laidOut || LayOut(number);
        // Numbers whose start lies ahead, or whose pictures are still missing, stay detached.
        if (progress < 0 || !number.laidOut)
            continue;
        if (!number.node->GetParent()) {
            parent.AddChild(number.node, kOverAllElse);
            number.shift = std::round(m_column.shift);
        }
        const float left = 1 - progress;
        // The rise slows towards the end: at half its life a number has already climbed 52.5 of
        // the 70.
        number.node->SetPosition(number.shift, height + kRise * (1 - left * left));
        number.node->SetScale(1 + 0.6f * std::max(0.0f, 1 - progress / kPopShare));
        number.node->SetOpacity(static_cast<uint8_t>(255 * std::min(1.0f, left / kFadeShare)));
    }
}
