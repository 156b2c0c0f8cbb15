/*
 * Writes a role's attributes into the named text fields of a page, driven by one table. Each row
 * pairs a field name with a shape and one or two attributes; the shape picks the format and how
 * many values go into it. FightingNumberFields and ShowFightingNumbers both walk the list that
 * NumbersOf builds, so a row added to the table reaches both.
 */
#include "Classes/Windows/Item/FightingNumbers.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/Windows/Common/WndBuilding.h"
#include "Foundation/Text/Format.h"

namespace {

// Load is a current value with its maximum, Range a lower and an upper bound, Single one value
// alone.
enum class Shape { Load, Range, Single };

struct Number {
    const char* field;
    Shape shape;
    RoleAttr first;
    RoleAttr second = RoleAttr::Hp;  // unused for a single value
};

constexpr Number kEquipmentLoad{"RoleWareWeightEdit", Shape::Load, RoleAttr::EquipWeight, RoleAttr::MaxEquipWeight};

constexpr Number kNumbers[] = {
    {"HPEdit", Shape::Load, RoleAttr::Hp, RoleAttr::MaxHp},
    {"MPEdit", Shape::Load, RoleAttr::Mp, RoleAttr::MaxMp},
    {"HandPowerEdit", Shape::Load, RoleAttr::Brawn, RoleAttr::MaxBrawn},
    {"WeightEdit", Shape::Load, RoleAttr::Weight, RoleAttr::MaxWeight},
    {"PhyDefEdit", Shape::Range, RoleAttr::MinPhyDef, RoleAttr::MaxPhyDef},
    {"PhyAttacEdit", Shape::Range, RoleAttr::MinPhyAtk, RoleAttr::MaxPhyAtk},
    {"MagicAttacEdit", Shape::Range, RoleAttr::MinMagAtk, RoleAttr::MaxMagAtk},
    {"DaoAttacEdit", Shape::Range, RoleAttr::MinTaoAtk, RoleAttr::MaxTaoAtk},
    {"MagicDefineEdit", Shape::Range, RoleAttr::MinMagDef, RoleAttr::MaxMagDef},
    {"HitEdit", Shape::Single, RoleAttr::Hit},
    {"MissEdit", Shape::Single, RoleAttr::Miss},
    {"ExtremAtcEdit", Shape::Single, RoleAttr::ExtremeAttack},
    {"RoleLucky", Shape::Single, RoleAttr::Luck},
};

// With 50 of 120, a Load reads "50 / 120" spaced and "50/120" tight; a Single ignores the spacing.
const char* FormatOf(Shape shape, NumberSpacing spacing)
{
    const bool spaced = spacing == NumberSpacing::Spaced;
    switch (shape) {
    case Shape::Load:
        return spaced ? "%d / %d" : "%d/%d";
    case Shape::Range:
        return spaced ? "%d - %d" : "%d-%d";
    case Shape::Single:
        break;
    }
    return "%d";
}

std::vector<Number> NumbersOf(bool withEquipmentLoad)
{
    std::vector<Number> numbers(std::begin(kNumbers), std::end(kNumbers));
    if (withEquipmentLoad)
        numbers.push_back(kEquipmentLoad);
    return numbers;
}

}  // namespace

std::vector<std::string_view> FightingNumberFields(bool withEquipmentLoad)
{
    // The views outlive the temporary list, because each field points to a string literal.
    std::vector<std::string_view> fields;
    for (const Number& number : NumbersOf(withEquipmentLoad))
        fields.emplace_back(number.field);
    return fields;
}

void ShowFightingNumbers(const RDWndBaseCL& page, const SRoleProp& role, NumberSpacing spacing, bool withEquipmentLoad)
{
    for (const Number& number : NumbersOf(withEquipmentLoad)) {
        const char* format = FormatOf(number.shape, spacing);
        // The argument count must match the placeholders from FormatOf: one for Single, two for
        // the rest.
        SetControlGbk(FindControl(&page, number.field), number.shape == Shape::Single
                                                            ? Format(format, role[number.first])
                                                            : Format(format, role[number.first], role[number.second]));
    }
}
