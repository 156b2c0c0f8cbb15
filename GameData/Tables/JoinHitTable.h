#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "GameData/Tables/FieldList.h"

#include <map>

// The joint attacks of the player (the actor) and the hero (the helper). Not cached.

struct JoinHitData {
    int32_t id;
    char name[32];
    int32_t actorSkillId;
    int32_t helperSkillId;
    int32_t actorDelayTick;
    int32_t helperDelayTick;
    int32_t actorStiffTick;
    int32_t helperStiffTick;
    int32_t helperAttacToActor;

    void Describe(DATA::FieldList& field) const;
};

class JoinHitTable : public T_Singleton<JoinHitTable> {
public:
    /// Replaces the rows by those of "JoinHitSetting.xml" in `dir` or the standard directory.
    bool Load(const std::string& dir);
    bool Reload();
    const JoinHitData* GetJoinHitData(int id) const;

private:
    std::map<int, JoinHitData> m_rows;
};
