// Rows of the game's tables. Each is null when absent. Do not keep one: a client in this process may reload them.
#pragma once

#include "GameData/Tables/Table.h"

#include <span>

namespace Practice {

template <class Config, class... Keys>
const typename Config::Record* FindRow(Keys... keys)
{
    return Config::sm_poInstance ? Config::sm_poInstance->Get(keys...) : nullptr;
}

template <class Config>
const typename Config::Record* FindRowByKey(std::string_view keyName)
{
    return Config::sm_poInstance ? Config::sm_poInstance->GetByKeyName(keyName) : nullptr;
}

template <class Config>
std::span<const typename Config::Record* const> AllRows()
{
    if (!Config::sm_poInstance)
        return {};
    return Config::sm_poInstance->records;
}

}  // namespace Practice
