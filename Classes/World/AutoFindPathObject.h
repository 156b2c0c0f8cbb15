// The local player's journey to another map: the jump points on the way, and the place where it ends.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <optional>
#include <string>
#include <vector>

class AutoFindPathObject : public T_Singleton<AutoFindPathObject> {
public:
    /// A cell to walk to on one map.
    struct Place {
        std::string map;  ///< key name, GBK
        int x = 0;
        int y = 0;
        int npcId = 0;  ///< the template of the character to talk to there, or 0

        bool operator==(const Place&) const = default;
    };

    /// Starts a journey over the fewest jumps. False, and no journey, when the jump table has no route.
    bool Find(const std::string& currentMap, const std::string& targetMap);
    /// The jump points to walk into, backwards: the last one lies on the current map.
    const std::vector<Place>& GetRoute() const { return m_route; }

    void SetTargetPlace(const std::string& map, int npcId, int x, int y);
    /// Nothing while there is no journey.
    const std::optional<Place>& GetTargetPlace() const { return m_target; }

    /// Where to walk after arriving on a map: into the next jump point, or to the target, which ends the journey.
    /// Nothing without a journey, or on a map from which no route leads on.
    std::optional<Place> ContinueFrom(const std::string& currentMap);
    void Clear();

private:
    std::vector<Place> m_route;
    std::optional<Place> m_target;
};
