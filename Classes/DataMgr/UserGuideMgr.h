// The player's guide: groups of named entries, from UserGuideMgr.xml. Texts are in the file's encoding.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <list>
#include <string>
#include <vector>

struct UserGuideItem {
    std::string name;
    std::string desc;
};

struct UserGuideGroup {
    std::string name;
    std::vector<UserGuideItem> items = {};
};

class UserGuideMgr : public T_Singleton<UserGuideMgr> {
public:
    /// Replaces the guide; an empty path is the tables' file. False at the first fault, which keeps what came before.
    bool LoadXml(const std::string& path = {});
    /// The group of that name, appended if it is new.
    UserGuideGroup& AddItem(const std::string& name);
    /// False when the group has an item of that name already.
    static bool AddSubItem(UserGuideGroup& group, const std::string& name, const std::string& desc);

    const std::list<UserGuideGroup>& GetGroups() const { return m_groups; }

private:
    std::list<UserGuideGroup> m_groups;
};
