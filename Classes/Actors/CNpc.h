// A non-player character, built from the character table, with its quest mark.
#pragma once

#include "Classes/Actors/CMonster.h"

namespace DATA {
struct Npc;
}

enum NpcQuestStatus : int { kQuestNone = 0, kQuestUnderWay = 1, kQuestAcceptable = 2, kQuestFinished = 3 };

class CNpc : public CMonster {
public:
    RoleType GetType() const final { return kRoleNpc; }

    void Appear(const NPCAppear& record, bool heroView);
    /// Null for an unknown template.
    const DATA::Npc* GetNpcData() const;

    /// An NpcQuestStatus.
    void SetQuestStatus(int status) { m_questStatus = status; }
    int GetQuestStatus(int /*index*/ = 0) const { return m_questStatus; }

protected:
    void DressAvatar() override;
    void DescribeNamePlate(NamePlate& plate) const override;
    void UpdateOverhead(RoleOverhead& overhead) override;
    int GetTextureSkip() const override;

private:
    int m_questStatus = kQuestNone;
};
