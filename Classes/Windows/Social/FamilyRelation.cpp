/*
 * Fills the ally and enemy lists and the message log from the family store as the page is built.
 * Later changes come through the same ShowFamilies and ShowInfo, which the family window calls
 * with fresh store data.
 */
#include "Classes/Windows/Social/FamilyRelation.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/CFamilyDataMgr.h"
#include "Classes/Windows/Social/FamilyInfoText.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

FamilyRelation::FamilyRelation(const std::string& name, RDWnd2DBaseCL* parent) : GameWnd(name, parent)
{
    Build("FamilyRelation");
    if (auto* info = Child<RDWnd2DRichEditCL>("InfoRE")) {
        info->AddFlagsM(kWndClipChildren);
        info->SetEditEnable(false);
    }
    Bind("InfoRE", WndEvent::RichEditPosChange, &FamilyRelation::RichEdit_OnPosChange);
    for (const char* list : {"AllyLB", "EnemyLB"}) {
        if (auto* box = Child<RDWnd2DListBoxCL>(list))
            box->SetFillAllLineBack(false);
    }
    const CFamilyDataMgr& families = *CFamilyDataMgr::GetInstance();
    ShowFamilies("AllyLB", families.GetAllys());
    ShowFamilies("EnemyLB", families.GetEnemies());
    ShowInfo(families.GetFamilyMessage());
}

void FamilyRelation::ShowFamilies(const char* list, const std::map<std::string, Proto::FAMILY_INFO>& families)
{
    auto* box = Child<RDWnd2DListBoxCL>(list);
    if (!box)
        return;
    // The rows are replaced, so a repeated call does not double them, and an empty map leaves an
    // empty list.
    box->Clear();
    // The map's key is the row's text, which gives one row for each name; the family window later
    // finds the family to remove by that text.
    for (const auto& [name, family] : families)
        box->ListAddString(name);
}

void FamilyRelation::ShowInfo(const std::string& log)
{
    ShowFamilyInfo(Child<RDWnd2DRichEditCL>("InfoRE"), log);
}

void FamilyRelation::RichEdit_OnPosChange()
{
    Tools::SetRichEditScrollBarPos(Child<RDWnd2DRichEditCL>("InfoRE"), nullptr, false);
}
