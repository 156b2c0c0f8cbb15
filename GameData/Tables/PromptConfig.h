#pragma once

#include "GameData/Tables/Table.h"

// The messages shown for numbered results, by code. Not cached.

namespace DATA {

struct Prompt {
    uint8_t type;
    char content[296];
    uint32_t code;

    void Describe(FieldList& field) const
    {
        field("Type", type);
        field("Content", content);
        field("Code", code);
    }
};

class PromptConfig : public KeyedTable<PromptConfig, Prompt, &Prompt::code> {
public:
    static constexpr TableFile kFile{.name = "prompt"};
};

}  // namespace DATA
