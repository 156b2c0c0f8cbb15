/*
 * Looks up a single field of a buff, a suit or an attribute by its position. The three public
 * functions each fetch their table and pass it to FieldOf, which finds the record, writes its
 * fields into a list through the ListFields overload for that record type, and returns the one at
 * the index. The order of the Add calls is therefore the numbering callers depend on, and a field
 * inserted in the middle shifts those after it. A missing table, record or position gives nullopt.
 */
#include "Classes/LuaCom/BonusProps.h"

#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/AttConfig.h"
#include "GameData/Tables/BuffConfig.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/SuitConfig.h"

namespace BonusProps {
namespace {

/// Scripts see no more of a buff's or a suit's attributes.
constexpr int kShownAttributes = 10;

using Fields = std::vector<CLuaValue>;

// The comma fold appends the values strictly from left to right, which keeps positions equal to
// the argument order.
void Add(Fields& fields, const auto&... values)
{
    (fields.emplace_back(values), ...);
}

std::string Utf8(const auto& gbkField)
{
    return StringHelper::convertGBKToUTF8(TextOf(gbkField), true);
}

Fields ListFields(const DATA::Buff& buff)
{
    Fields fields;
    Add(fields, buff.id, Utf8(buff.name), Utf8(buff.keyName), buff.group, buff.interval, buff.timeLimit,
        buff.useAbsTime, buff.timeCoff, buff.stack, buff.att1Coff);
    // The ten fields above take positions 0 to 9 and the pairs 10 to 29, so entry n, counted from
    // 0, starts at 10 + 2n and clientShow is at 30. `first` requires that `atts` holds at least
    // kShownAttributes entries.
    for (const DATA::Buff::Entry& entry : std::span(buff.atts).first(kShownAttributes))
        Add(fields, entry.att, entry.attValue);
    Add(fields, buff.clientShow != 0, buff.icon, buff.offlineSave != 0, buff.dieAutoDel, buff.canCancel != 0, buff.tips,
        buff.magicEffect, buff.disappearEffect, buff.hasImmShield != 0, buff.hasManaShield != 0);
    Add(fields, buff.immShield, buff.isStealth != 0, buff.changeColor, buff.canLockMonster != 0, buff.canTimeStack != 0,
        buff.canEffectStack != 0, buff.hpFullAutoCancel != 0, buff.mpFullAutoCancel != 0, buff.jumpMapSave != 0,
        buff.avatar, buff.prompt);
    return fields;
}

Fields ListFields(const DATA::Suit& suit)
{
    Fields fields;
    Add(fields, Utf8(suit.name), Utf8(suit.keyName));
    // GetEntry counts from 1. Each entry adds three fields after the two names, so entry 1 is at 2
    // to 4 and entry 10 at 29 to 31.
    for (int number = 1; number <= kShownAttributes; ++number) {
        const DATA::Suit::Entry entry = suit.GetEntry(number);
        Add(fields, entry.attSize, entry.att, entry.attValue);
    }
    return fields;
}

Fields ListFields(const DATA::Att& att)
{
    Fields fields;
    Add(fields, att.id, Utf8(att.name), Utf8(att.chinaName), Utf8(att.keyName));
    return fields;
}

std::optional<CLuaValue> FieldOf(const auto* table, uint16_t id, int index)
{
    const auto* record = table ? table->Get(id) : nullptr;
    const Fields fields = record ? ListFields(*record) : Fields();
    // This one test covers every failure: a missing table or record leaves the list empty, and a
    // negative index becomes a huge number when cast.
    if (static_cast<size_t>(index) >= fields.size())
        return std::nullopt;
    return fields[static_cast<size_t>(index)];
}

}  // namespace

std::optional<CLuaValue> OfBuff(uint16_t buffId, int index)
{
    return FieldOf(DBManager::GetInstance()->GetBuffConfig(), buffId, index);
}

std::optional<CLuaValue> OfSuit(uint16_t suitId, int index)
{
    return FieldOf(DBManager::GetInstance()->GetSuitConfig(), suitId, index);
}

std::optional<CLuaValue> OfAttr(uint16_t attId, int index)
{
    return FieldOf(DBManager::GetInstance()->GetAttConfig(), attId, index);
}

}  // namespace BonusProps
