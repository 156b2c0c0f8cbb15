// A monster or a player's servant, built from the monster table; also the base of non-player characters.
#pragma once

#include "Classes/Actors/AppearRecords.h"
#include "Classes/Actors/RoleCL.h"

namespace DATA {
struct Monster;
}

class CMonster : public RoleCL {
public:
    RoleType GetType() const override { return kRoleMonster; }

    /// Becomes the monster of the record, on its cell. One that the table lacks has neither look nor name.
    void Appear(const _SMonsterAppear& record, bool heroView);

    uint32_t GetTemplateID() const { return m_templateId; }
    /// Null for an unknown template and for a non-player character.
    const DATA::Monster* GetMonsterData() const;
    /// GBK; empty unless it is a servant.
    void SetMasterName(std::string_view name);
    const std::string& GetMasterName() const { return m_masterName; }
    void SetMonsterLevel(int level);
    void SetShowHpText(bool show) { m_showHpText = show; }

    void OnMoveAckNtf(int x, int y, bool heroView);
    void OnRoleDie() override;
    bool IsRectIn(int x, int y) const override;

protected:
    void DressAvatar() override;
    void DescribeNamePlate(NamePlate& plate) const override;
    void UpdateOverhead(RoleOverhead& overhead) override;
    void OnStatusBegun(RoleStatus status) override;
    int ChooseAction(RoleStatus status) const override;
    int GetTextureSkip() const override;

    void SetBodySize(int percent);

    uint32_t m_templateId = 0;
    RDPoint m_nameOffset;

private:
    std::string m_masterName;
    bool m_showHpText = false;
    bool m_alwaysNamed = false;
    RDPoint m_barOffset;
};
