/*
 * Holds loading screen texts in a plain table without a key. Content is both the record's single
 * field and the required attribute, so both names must agree.
 */
#pragma once

#include "GameData/Tables/Table.h"

// The tips of the loading screen.

namespace DATA {

struct LoadingWords {
    char content[4096];

    void Describe(FieldList& field) const { field("Content", content); }
};
static_assert(sizeof(LoadingWords) == 4096);

class LoadingWordsConfig : public Table<LoadingWordsConfig, LoadingWords> {
public:
    static constexpr TableFile kFile{.name = "Loadingup", .faults = kNeverThrows, .requiredAttribute = "Content"};
};

}  // namespace DATA
