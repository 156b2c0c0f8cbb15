// The live magics, and those that wait for their delay. Points are map pixels; delays are milliseconds.
// A magic that runs out sets off its successors; one that is deleted does not.
#pragma once

#include "Classes/Magic/CMagicCL.h"
#include "Foundation/Core/T_Singleton.h"

#include <list>

class CMagicManagerCL : public T_Singleton<CMagicManagerCL> {
public:
    // A positive `ownerId` is the top parent of a chain that the new magic joins. 0 comes back for an unknown template.

    /// Gives the new magic's object id.
    int AddMagicToPoint(int templateId, RDPoint point, int ownerId = 0, int delay = 0);
    /// Gives the new magic's top parent id.
    int AddMagicToRole(int templateId, const RDSmartPtr<RoleCL>& role, int ownerId = 0, int delay = 0);
    /// Takes the template, both ends and perhaps a top parent from `info`, and gives the new magic's object id.
    int AddMagic(MagicInfo info, int delay = 0);

    /// That one magic, live or waiting.
    void DelMagic(int objectId);
    // These two also delete what such a magic, as the first of its chain, has set off.
    void DelMagicFromPoint(int templateId, RDPoint point);
    void DelMagicFromRole(int templateId, const RoleCL& role);
    /// Deletes what rides on the role; what flies at it goes on to where it stands.
    void ClearRoleMagic(const RoleCL& role);
    void RemoveAllMagic();

    /// Null for one that has ended or still waits.
    RDSmartPtr<CMagicCL> GetMagicByID(int objectId) const;
    /// Null for one that does not wait.
    const MagicInfo* GetDelayMagicByID(int objectId) const;
    const std::map<int, RDSmartPtr<CMagicCL>>& GetActiveMagics() const { return m_magics; }
    const std::list<MagicInfo>& GetDelayMagics() const { return m_delayed; }

    /// Advances every magic to the logical tick.
    void Update();
    /// After the scene has shown its roles.
    void Render(const GameSence& scene);

private:
    void Start(MagicInfo info);
    void StartDueMagics();
    void SetOffChildren(const CMagicCL& parent, CMagicNewTemplateCL::Moment moment);
    void DeleteIf(const auto& matches);
    void DeleteChainsIf(const auto& matches);

    std::map<int, RDSmartPtr<CMagicCL>> m_magics;
    std::list<MagicInfo> m_delayed;
    int m_lastId = 0;
};
