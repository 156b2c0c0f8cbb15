/*
 * Asks for a count in a modal dialog and sends the split request for it. OpenFor first makes sure
 * that the stack can be split. The dialog then keeps only the model's handle, which DOSplit
 * resolves when OK is tapped, so AskForSplit checks the count against what the stack holds at that
 * moment.
 */
#include "Classes/Windows/Item/ItemSplitDlg.h"

#include "Classes/App/Tools.h"
#include "Classes/Connection/CNetMgr.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/Windows/Common/MessageBoxCL.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/ItemMessages.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Controls/ItemGUIData.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr char kCountEdit[] = "ItemNum";
constexpr int kTextCannotSplit = 82;
constexpr int kPromptBadCount = 1005;
constexpr int kZOrder = 1000;

void AskForSplit(const ItemGUIData& stack, int count)
{
    // At least one item must stay behind: of a stack of 10, counts 1 to 9 pass, while 0 and 10 are
    // refused.
    if (count < 1 || count >= stack.m_nCount) {
        Tools::ShowMessage(kPromptBadCount);
        return;
    }
    LogInfo("发送拆分物品包");
    auto request = MakeMessage<Proto::ItemSplit>();
    request.itemGuid = stack.m_nGUID;
    request.amount = static_cast<uint16_t>(count);
    request.position = static_cast<uint16_t>(stack.m_nPos);
    CNetMgr::GetInstance()->SendPkg(request);
}

}  // namespace

ItemSplitDlg::ItemSplitDlg(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build(kName);
    CloseOnTap("Close");
    CloseOnTap("Cancle");
    OnTap("OK", &ItemSplitDlg::DOSplit);
    Tools::ModifyWndProperty(this, Tools::kWndDraggable | Tools::kWndEscCloses | Tools::kWndModal);
    if (auto* edit = Child<RDWnd2DEditCL>(kCountEdit))
        edit->SetBNumber(true);
}

ItemSplitDlg* ItemSplitDlg::OpenFor(const ItemGUIData& stack)
{
    // Each lookup runs only if the one before succeeded, so config is null for an empty slot, an
    // unknown item or a missing template.
    const bool known = stack.HasData() && GameItemData::GetInstance()->GetItemInfoByID(stack.m_nGUID);
    const DATA::Item* config = known ? DBManager::GetInstance()->GetItemData(stack.m_nConfigID) : nullptr;
    // The template must allow stacking, and this stack must hold at least two items, or no count
    // could pass AskForSplit.
    if (!config || config->stack <= 1 || stack.m_nCount <= 1) {
        MessageBoxCL::Show(Text(kTextCannotSplit));
        return nullptr;
    }
    auto* dialog = new ItemSplitDlg(kName, RDGetWndDeskTop());
    dialog->AttachNode(kZOrder);
    dialog->SetSplitItem(&stack);
    return dialog;
}

void ItemSplitDlg::SetSplitItem(const ItemGUIData* stack)
{
    // The model may be gone before the player answers, so a handle is kept and not the pointer; 0
    // stands for no stack.
    m_stackHandle = stack ? stack->GetHandle() : 0;
}

void ItemSplitDlg::DOSplit()
{
    const std::string text = GetChildText(kCountEdit);
    // With no text or a vanished model nothing is sent and nothing is said; a count out of range
    // brings the prompt.
    if (const ItemGUIData* stack = ItemGUIData::FromHandle(m_stackHandle); stack && !text.empty())
        AskForSplit(*stack, StringHelper::stringToInt(text));
    CloseM();
}
