#include "Classes/Windows/Login/RecoverRoleList.h"

#include "Classes/Connection/CNetMgr.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"

namespace {

constexpr char kList[] = "RoleList";
constexpr int kMaxLaidOutRows = 10;
constexpr int kRowPitch = 30;
constexpr int kFirstRowY = 5;
constexpr int kRowWidth = 141;
constexpr int kRowHeight = 16;
constexpr int kNoticeColorIndex = 12;
constexpr uint32_t kSelectedColor = 0xFFF69D3D;

std::string RowName(int row)
{
    return "Name" + std::to_string(row);
}

}  // namespace

RecoverRoleList::RecoverRoleList(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    DoDialogOpen(0, 0, 0);
    Build("RecoverRoleList");
    CloseOnTap("Close");
    CloseOnTap("Cancel");
    OnTap("Recover", &RecoverRoleList::Recover_OnLButtonUp);
    MakeLabel("NoticeEdit", RDWnd2DEditCL::kCenterHorizontally);
    if (auto* notice = Child<RDWnd2DEditCL>("NoticeEdit"))
        notice->SetTextColor(RDColor::COLORTABLE[kNoticeColorIndex]);

    for (int row = 0; row < kMaxLaidOutRows; ++row) {
        if (RDWnd2DBaseCL* control = FindRow(row))
            TakeRow(*control);
    }
}

RDWnd2DBaseCL* RecoverRoleList::FindRow(int row) const
{
    const RDWnd2DBaseCL* list = Child(kList);
    return list ? list->FindChild(RowName(row)) : nullptr;
}

void RecoverRoleList::TakeRow(RDWnd2DBaseCL& row)
{
    ++m_rowCount;
    row.SetOnLButtonUp([this](EventDataD& tap) { SelectRow(static_cast<int>(tap.m_pWnd->GetWndParam())); });
}

void RecoverRoleList::UpdateRoleList(const std::vector<Proto::ROLE_BRIEF_INFO>& roles)
{
    RDWnd2DBaseCL* list = Child(kList);
    if (!list)
        return;
    m_roles = roles;
    for (int row = m_rowCount; row < std::ssize(m_roles); ++row) {
        auto* edit = new RDWnd2DEditCL(RowName(row), list, 0, kRowPitch * row + kFirstRowY, kRowWidth, kRowHeight);
        edit->SetCanEdit(false);
        edit->SetWndParam(row);
        edit->AttachNode();
        TakeRow(*edit);
    }

    for (int row = 0; row < m_rowCount; ++row) {
        RDWnd2DBaseCL* control = FindRow(row);
        if (!control)
            continue;
        const bool used = row < std::ssize(m_roles);
        control->SetVisibleM(used);
        if (used) {
            control->SetTextM(m_roles[row].roleName.Str());
            control->SetUserData(static_cast<int32_t>(m_roles[row].roleGuid), 0);
        }
    }
    SelectRow(m_roles.empty() ? kNoRow : 0);
}

void RecoverRoleList::SelectRow(int selected)
{
    m_selectedRow = selected;
    for (int row = 0; row < m_rowCount; ++row) {
        if (auto* edit = dynamic_cast<RDWnd2DEditCL*>(FindRow(row)))
            edit->SetTextColor(row == selected ? RDColor(kSelectedColor) : RDColor(kOpaqueWhite));
    }
}

void RecoverRoleList::Recover_OnLButtonUp()
{
    if (m_selectedRow < 0 || m_selectedRow >= std::ssize(m_roles) || m_roles[m_selectedRow].roleGuid == 0)
        return;
    RequestRecovery(m_roles[m_selectedRow].roleGuid);
    CloseM();
}

void RecoverRoleList::RequestRecovery(uint64_t guid)
{
    auto request = MakeMessage<Proto::RecoverRoleReq>();
    request.roleGuid = guid;
    CNetMgr::GetInstance()->SendPkg(request);
}
