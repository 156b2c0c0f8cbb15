// A player's names, and how they are shown.
#include "Classes/Actors/CPlayer.h"

#include "Classes/Actors/ActorImages.h"
#include "Classes/Actors/RoleOverhead.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ColorNames.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "GameData/Tables/AvatarConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/TitleConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"

#include <algorithm>

namespace {

constexpr int kTextSpouseOf = 9600;
constexpr int kTextApprenticeOf = 9601;

// Both limits belong to the higher colour: 100 to 199 is yellow, 200 and above red.
constexpr int kYellowNamePk = 100;
constexpr int kRedNamePk = 200;
/// Wars and PK values change without the player being told, so the colour is worked out again this often.
constexpr uint32_t kNameColorInterval = 500;

constexpr RDColor kYellowName = 0xFFFFE040;
constexpr RDColor kRedName = 0xFFFF4838;
constexpr RDColor kHeroName = 0xFFE8A8FF;
constexpr RDColor kFamilyColor = 0xFF98D8FF;
constexpr RDColor kRelationColor = 0xFFFFB8D0;
constexpr RDColor kTitleColor = 0xFFFCD878;
constexpr RDColor kStallColor = 0xFFFFB040;
constexpr RDColor kOwnBarColor = 0xFF58D048;
constexpr RDColor kOtherBarColor = 0xFF50A0F0;

// One byte is kept for the terminator, so a field of 32 takes at most 31 bytes of text. The field
// must not be empty, since size() - 1 would wrap around.
void CopyGbk(std::span<char> field, std::string_view text)
{
    CopyText(field, GbkPrefix(text, field.size() - 1));
}

// Gives, for example, "Wolves [Elder] (Northgate)". Without a family name the title and the castle
// are left out as well.
std::string DescribeFamily(const SRoleProp& prop)
{
    std::string line = prop.familyName;
    if (line.empty())
        return line;
    if (prop.familyTitle[0] != '\0')
        line += std::string(" [") + prop.familyTitle + "]";
    if (prop.castleName[0] != '\0')
        line += std::string(" (") + prop.castleName + ")";
    return line;
}

}  // namespace

// m_name keeps the full text while the copy in the record may be cut to fit its field, so
// GetFilterName reads m_name.
void CPlayer::SetName(std::string_view name)
{
    m_name = name;
    CopyGbk(GetRoleProperty().name, m_name);
    InvalidateNamePlate();
}

// An alias takes the place of the name wherever this is used, the name plate included.
std::string CPlayer::GetFilterName() const
{
    const std::string_view alias = TextOf(GetRoleProperty().alias);
    return alias.empty() ? m_name : std::string(alias);
}

// Like the other setters of names, this writes straight into the role's record and marks the plate
// as outdated; DescribeRelations reads the record when the plate is described again.
void CPlayer::SetFamilyName(std::string_view name)
{
    CopyGbk(GetRoleProperty().familyName, name);
    InvalidateNamePlate();
}

void CPlayer::SetFamilyTitle(std::string_view title)
{
    CopyGbk(GetRoleProperty().familyTitle, title);
    InvalidateNamePlate();
}

void CPlayer::SetCastleName(std::string_view name)
{
    CopyGbk(GetRoleProperty().castleName, name);
    InvalidateNamePlate();
}

void CPlayer::SetPlayerMasterName(std::string_view name)
{
    CopyGbk(GetRoleProperty().masterName, name);
    InvalidateNamePlate();
}

void CPlayer::SetPlayerLoverName(std::string_view name)
{
    CopyGbk(GetRoleProperty().loverName, name);
    InvalidateNamePlate();
}

void CPlayer::SetCustomNames(std::vector<std::string> names)
{
    m_customNames = std::move(names);
    InvalidateNamePlate();
}

// Matched to m_customNames by position, and the two lists are set separately, so they may differ
// in length for a while.
void CPlayer::SetPlayerTitleColor(std::vector<RDColor> colors)
{
    m_titleColors = std::move(colors);
    InvalidateNamePlate();
}

// Clearing the tick makes the next UpdateOverhead work out the colour at once instead of waiting
// for the interval. The plate need not be described again for that.
void CPlayer::SetPlayerNameColor(RDColor color)
{
    m_nameColor = color;
    m_nameColorTick.reset();
}

// Turning the force off forgets the colour, and the PK, siege and feud rules apply again.
void CPlayer::SetForceNameColor(bool force, RDColor color)
{
    m_forcedNameColor = force ? std::optional(color) : std::nullopt;
    m_nameColorTick.reset();
}

// PK comes before any colour that was set: at 150 the name is yellow even if SetPlayerNameColor
// chose another. Below 100 the set colour counts, then the default for a hero or for other
// players.
RDColor CPlayer::GetSourceNameColor() const
{
    const int pkValue = GetRoleProperty()[RoleAttr::PkValue];
    if (pkValue >= kYellowNamePk)
        return pkValue >= kRedNamePk ? kRedName : kYellowName;
    return m_nameColor.value_or(GetPlayerType() == kHeroPlayer ? kHeroName : kOpaqueWhite);
}

RDColor CPlayer::GetNameColor() const
{
    if (m_forcedNameColor)
        return *m_forcedNameColor;
    // A siege comes before a feud.
    const GameSence* scene = GameSence::GetInstance();
    const std::string family = GetFamilyName();
    const RDColor siegeColor = scene->GetCastleWarPlayerNameColor(*this, family);
    // A siege colour equal to the source colour is taken to mean that the siege has no say, and
    // the feud decides.
    return siegeColor != GetSourceNameColor() ? siegeColor : scene->GetFamilyWarPlayerNameColor(*this, family);
}

void CPlayer::SetTextNearName(std::string_view text)
{
    m_textNearName = text;
    InvalidateNamePlate();
}

void CPlayer::SetTextNearNameColor(RDColor color)
{
    m_textNearNameColor = color;
    InvalidateNamePlate();
}

// The start tick is taken anew, so each call begins the animation at its first image.
void CPlayer::SetEventImageParam(int64_t firstImage, int64_t lastImage, uint32_t interval, float x, float y)
{
    m_eventImage = {firstImage, lastImage, interval, {x, y}, RDGetTickCount()};
}

// Worked out from the time passed, with no state to advance. With images 100 to 103 and an
// interval of 200, 500 ticks give 500 / 200 = 2 and so image 102; after 800 ticks it is back at
// 100.
int64_t CPlayer::GetEventImageID() const
{
    const EventImage& image = m_eventImage;
    // Also keeps the divisions below from dividing by zero. A single image, or a range that runs
    // backwards, stays on its first image.
    if (image.first == 0 || image.last <= image.first || image.interval == 0)
        return image.first;
    return image.first + (RDGetTickCount() - image.startTick) / image.interval % (image.last - image.first + 1);
}

// While the player is transformed, the form decides which parts appear; without a form everything
// does. The entries of plate.above are added in a fixed order: family, spouse, master, titles,
// stall.
void CPlayer::DescribeNamePlate(NamePlate& plate) const
{
    const DATA::Avatar* form = GetTransformation();
    // The form's name is used only if both of its flags allow it; the colour remains the player's
    // own.
    plate.name = {form && form->nameShow && form->modifyName ? form->name : GetFilterName(), GetNameColor()};
    plate.besideName = {m_textNearName, m_textNearNameColor};
    const int vipLevel = GetRoleProperty()[RoleAttr::VipLevel];
    // Levels beyond the last badge share that badge. Level 1 gives kVipBadges + 1, so the base id
    // itself is not used.
    if (vipLevel > 0 && (!form || form->vipShow))
        plate.badgeId = ActorImages::kVipBadges + std::min(vipLevel, ActorImages::kVipBadgeCount);

    DescribeRelations(plate);
    if (!form || form->titleShow)
        DescribeTitles(plate);
    if (m_inStall)
        plate.above.push_back({"[ " + m_stallName + " ]", kStallColor});
}

void CPlayer::DescribeRelations(NamePlate& plate) const
{
    const SRoleProp& prop = GetRoleProperty();
    const DATA::Avatar* form = GetTransformation();
    if (!form || form->guildShow)
        plate.above.push_back({DescribeFamily(prop), kFamilyColor});
    if (prop.loverName[0] != '\0' && (!form || form->spouseShow))
        plate.above.push_back({GbkText(kTextSpouseOf, GetPlayerLoverName()), kRelationColor});
    if (prop.masterName[0] != '\0' && (!form || form->masterApprenticeShow))
        plate.above.push_back({GbkText(kTextApprenticeOf, GetPlayerMasterName()), kRelationColor});
}

// The title from the table comes first, then the custom names in their order. A title without
// hasShowName adds no text here.
void CPlayer::DescribeTitles(NamePlate& plate) const
{
    const DATA::TitleConfig* titles = DBManager::GetInstance()->GetTitleConfig();
    const auto titleId = static_cast<uint16_t>(GetRoleProperty()[RoleAttr::TitleId]);
    const DATA::Title* title = titles && titleId != 0 ? titles->Get(titleId) : nullptr;
    if (title && title->hasShowName)
        plate.above.push_back(
            {title->name, title->colorString[0] ? RDColor(RDGetColor(title->colorString)) : kTitleColor});
    // A name beyond the end of the colour list gets the default colour, which also covers a list
    // that has not been set.
    for (size_t i = 0; i < m_customNames.size(); ++i)
        plate.above.push_back({m_customNames[i], i < m_titleColors.size() ? m_titleColors[i] : kTitleColor});
}

void CPlayer::UpdateOverhead(RoleOverhead& overhead)
{
    // Attribute messages write into the record without telling the role.
    const SRoleProp& prop = GetRoleProperty();
    // The values shown last are remembered, so the plate is marked as outdated only when the title
    // or the VIP level has really changed.
    if (m_shownTitleId != prop[RoleAttr::TitleId] || m_shownVipLevel != prop[RoleAttr::VipLevel]) {
        m_shownTitleId = prop[RoleAttr::TitleId];
        m_shownVipLevel = prop[RoleAttr::VipLevel];
        InvalidateNamePlate();
    }
    // An empty tick means that the colour is due now, either at the first call or after a setter
    // cleared it.
    if (!m_nameColorTick || RDGetTickCount() - *m_nameColorTick >= kNameColorInterval) {
        m_nameColorTick = RDGetTickCount();
        overhead.SetNameColor(GetNameColor());
    }

    const DATA::Avatar* form = GetTransformation();
    // A form that hides its health passes a maximum of 0 instead of the real one.
    const int maxHp = form && !form->hpShow ? 0 : prop[RoleAttr::MaxHp];
    overhead.SetBar(prop[RoleAttr::Hp], maxHp, IsPlayerSelf() ? kOwnBarColor : kOtherBarColor, IsPlayerSelf());
    overhead.SetEventImage(GetEventImageID(), m_eventImage.offset);
}
