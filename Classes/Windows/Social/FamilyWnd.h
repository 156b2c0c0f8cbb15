// The family window: the family's name and the four pages (notice and information, allies and enemies, members and
// titles, family chat), with the buttons that belong to the family as a whole. It shows the family store, which
// calls its update operations; which buttons work follows the player's own title.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "QVGUI/Core/WndHandle.h"

#include <array>

class FamilyChatWnd;
class FamilyMain;
class FamilyMemberWnd;
class FamilyRelation;

class FamilyWnd : public GameWnd {
public:
    enum Page : int { kMainPage = 0, kRelationPage = 1, kMemberPage = 2, kChatPage = 3, kPageCount = 4 };

    explicit FamilyWnd(const std::string& name);
    ~FamilyWnd() override;

    void UpdateUI();
    void UpdateUI_BasicInfo();
    void UpdateUI_FamilyInfo();
    void UpdateUI_Notice();
    void UpdateUI_Allys();
    void UpdateUI_Enemies();

    void SelectPage(int page);
    void OnActivePage(int page);
    void HideAllChildDlg();
    int GetActivePageIdx() const { return m_activePage; }
    /// The family has no warehouse here.
    void OpenFamilyWarehouse() {}

    FamilyMain* GetMainPage() const;
    FamilyRelation* GetRelationPage() const;
    FamilyMemberWnd* GetMemberPage() const;
    FamilyChatWnd* GetChatPage() const;
    /// False when the box is missing.
    bool IsShowOnlineChecked() const;

private:
    void FamilyMainPage_OnLButtonUp() { SelectPage(kMainPage); }
    void FamilyRelationPage_OnLButtonUp() { SelectPage(kRelationPage); }
    void FamilyMemberPage_OnLButtonUp() { SelectPage(kMemberPage); }
    void FamilyChatPage_OnLButtonUp() { SelectPage(kChatPage); }
    void NoticeEditBtn_OnLButtonUp();
    void FamilyDismissBtn_OnLButtonUp();
    void AllyAddBtn_OnLButtonUp();
    void EnemyAddBtn_OnLButtonUp();
    void AllyDelBtn_OnLButtonUp();
    void EnemyDelBtn_OnLButtonUp();
    void ShowOnlineCB_OnLButtonUp();
    void RemoveRelation(const char* list);
    void CloseCompanions() const;

    std::array<WndHandle<RDWnd2DBaseCL>, kPageCount> m_pages;
    int m_activePage = kMainPage;
};
