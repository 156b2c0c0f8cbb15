/*
 * Describes a suit and gives out its entries by number. The entries are stored as two separate
 * triples and two arrays, so both methods map one running number onto that split layout.
 */
#include "GameData/Tables/SuitConfig.h"

namespace DATA {

void Suit::Describe(FieldList& field) const
{
    field("Id", id);
    field("Name", name);
    field("KeyName", keyName);
    // Counts across all four groups below, so their order decides which number an entry's
    // attributes carry.
    size_t number = 0;
    const auto describeEntry = [&](const auto& attSize, const auto& att, const auto& attValue) {
        ++number;
        field(Numbered("AttSize", number), attSize);
        field(Numbered("Att", number), att);
        field(Numbered("AttValue", number), attValue);
    };
    describeEntry(attSize1, att1, attValue1);
    for (const Entry& entry : entries2To5)
        describeEntry(entry.attSize, entry.att, entry.attValue);
    describeEntry(attSize6, att6, attValue6);
    for (const Entry& entry : entries7To25)
        describeEntry(entry.attSize, entry.att, entry.attValue);
    field("ESize1", eSize1);
    field("E1", e1);
    field("ESize2", eSize2);
    field("E2", e2);
    field("ESize3", eSize3);
    field("E3", e3);
    field("SuitCountType", suitCountType);
}

Suit::Entry Suit::GetEntry(int number) const
{
    if (number < 1 || number > kEntryCount)
        return {};
    if (number == 1)
        return {attSize1, att1, attValue1};
    if (number == 6)
        return {attSize6, att6, attValue6};
    // Number 5 is entries2To5[3], 7 is entries7To25[0] and 25 is entries7To25[18].
    return number < 6 ? entries2To5[number - 2] : entries7To25[number - 7];
}

}  // namespace DATA
