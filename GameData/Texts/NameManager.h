#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <string>
#include <vector>

/// The surnames and given names, in UTF-8, from which random role names are put together.
class NameManager : public T_Singleton<NameManager> {
public:
    static NameManager* getInstance() { return GetInstance(); }

    /// Reads the area's name file, else the shipped one; without either the lists are empty.
    void loadXml();
    bool IsLoaded() const { return m_loaded; }

    int getSurNameLength() const { return static_cast<int>(m_surnames.size()); }
    int getMaleNameLength() const { return static_cast<int>(m_maleNames.size()); }
    int getFemaleNameLength() const { return static_cast<int>(m_femaleNames.size()); }

    /// Empty for an index outside the list.
    std::string getSurNameByIndex(int index) const;
    std::string getMaleNameByIndex(int index) const;
    std::string getFemaleNameByIndex(int index) const;

private:
    std::vector<std::string> m_surnames;
    std::vector<std::string> m_maleNames;
    std::vector<std::string> m_femaleNames;
    bool m_loaded = false;
};
