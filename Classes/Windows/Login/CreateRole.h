// Where the player gives a new role its job, gender and name.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Classes/Windows/Login/LoginRoad.h"

class CreateRole final : public GameWnd {
public:
    enum Gender : int { kMale = 1, kFemale = 2 };

    explicit CreateRole(const std::string& name);

    /// UTF-8. Any gender but kMale gives a woman's name.
    static std::string GetRandName(int gender);
    /// Whether a new role enters the world at once, rather than appearing in the role selection.
    static bool IsEnterGameWithCreatedRole();

    /// How many roles the account has, which decides where "Back" leads.
    void SetRoleCount(int count) { m_roleCount = count; }
    void SelectJob(int job) { m_job = job; }
    void SelectGender(int gender) { m_gender = gender; }
    /// Lets the player try again.
    void OnCreationRefused() { m_creationSent = false; }
    void EnterGameWithCreatedRole(uint64_t roleGuid);

    void UpDatedataM() override;

private:
    void BindJobButtons();
    void ChangeGender(int gender);
    void RollName() const;
    void OnLButCreate();
    void GoBack();

    int m_job = 1;
    int m_gender = kMale;
    int m_roleCount = 0;
    bool m_creationSent = false;
    LoginRoad::RoleEntry m_entry;
};
