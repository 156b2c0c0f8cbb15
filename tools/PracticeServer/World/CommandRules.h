// What scenarios can do to the world and ask of it. The source lists the commands.
//
// WHO is a role's name or the GUID of any fighter. Items, monsters, buffs and attributes go by id or by key name.
#pragma once

#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class CommandRules final : public WorldRules {
public:
    explicit CommandRules(PracticeServer& server);

private:
    using Words = PracticeServer::Arguments;
    using Action = std::function<std::string(Words)>;

    /// The usage begins with the command's name; words in brackets may be left out.
    void Add(const std::string& usage, Action action);
    void AddPlaceCommands();
    void AddFighterCommands();
    void AddItemCommands();

    template <class T>
    T& Who(const std::string& word) const;
    WorldMap& MapNamed(const std::string& key) const;
    /// From the words MAP X Y.
    Place PlaceAt(Words words) const;
    void SetAttribute(Fighter& fighter, RoleAttr id, int value);
};

}  // namespace Practice
