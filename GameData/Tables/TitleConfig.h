#pragma once

#include "GameData/Tables/Table.h"

// The titles that a player can bear.

namespace DATA {

struct Title {
    uint16_t id;
    char name[32];
    char keyName[32];
    uint8_t size;
    uint8_t priority;
    uint8_t unique;
    uint16_t buffId;  // its lasting effect is shown with the title
    uint8_t mergeDel;
    char tips[296];
    char tipsSource[296];
    uint8_t tetelShow;
    uint8_t color;
    uint8_t hasShowName;  // non-zero: drawn above the player
    int32_t timeLimit;
    uint8_t useAbsTime;
    char colorString[96];  // colour name; empty for the default

    void Describe(FieldList& field) const;
};
static_assert(sizeof(Title) == 772);

class TitleConfig : public KeyedTable<TitleConfig, Title, &Title::id> {
public:
    static constexpr TableFile kFile{.name = "title"};
};

}  // namespace DATA
