// The allies and enemies page of the family window: the two lists of family names and the buttons that add and
// remove them (which the family window binds), with the family's message log.
#pragma once

#include "Classes/Windows/Common/GameWnd.h"
#include "Network/Protocol/Records/FamilyRecords.h"

#include <map>

class FamilyRelation : public GameWnd {
public:
    FamilyRelation(const std::string& name, RDWnd2DBaseCL* parent);

    /// The list's rows become the families' names, in the store's order.
    void ShowFamilies(const char* list, const std::map<std::string, Proto::FAMILY_INFO>& families);
    /// The log is GBK.
    void ShowInfo(const std::string& log);

private:
    void RichEdit_OnPosChange();
};
