#pragma once

#include <cstdint>
#include <map>
#include <string>

/// The integers that scripts keep for the local player under GBK keys, stored per role in "CustomSetting.xml".
class PlayerSelfCustomData {
public:
    /// Leaves `value` alone when the key is unknown.
    bool GetINTData(const std::string& key, int32_t& value) const;
    bool SetINTData(const std::string& key, int32_t value);

    /// `folder` is the player's id in decimal.
    void Save(const std::string& folder) const;
    /// Adds the file's entries to those already held, and tells the scripts.
    void Load(const std::string& folder);

private:
    std::map<std::string, int32_t> m_values;
};
