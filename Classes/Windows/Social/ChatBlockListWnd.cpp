/*
 * Keeps a list box in step with the store of blocked names. The constructor makes a row for each
 * stored name; after that, adding and deleting change the store first and the row second. The add
 * button only opens an input box, and AddToChatBlockList is what enters a name.
 */
#include "Classes/Windows/Social/ChatBlockListWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/DataMgr/ChatBlockListMgr.h"
#include "Classes/Windows/Common/InputBoxCL.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Foundation/Drawing/ICanvas.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/RDWnd2DListBoxCL.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kTextWhomToBlock = 311;
constexpr int kMaxNameBytes = 14;
constexpr int kTagBackground = 100;

}  // namespace

ChatBlockListWnd::ChatBlockListWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    Build("ChatBlockListWnd");
    // Must come after Build and before any background is set, since SetImageID returns to this
    // size.
    m_sizeWithoutImage = GetSizeM();
    // Places the window right on top of the chat window: with the chat at y 400 and a height of
    // 150 here, the top is at 250.
    if (const ChatWindow* chat = ChatWindow::Find())
        SetPosM(chat->GetPosM().x, chat->GetPosM().y - m_nHeight);
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);

    CloseOnTap("CloseBtn");
    OnTap("AddBtn", &ChatBlockListWnd::AddBtn_OnLButtonUp);
    OnTap("DeleteBtn", &ChatBlockListWnd::DeleteBtn_OnLButtonUp);
    if (RDWnd2DListBoxCL* list = GetList()) {
        for (const std::string& blocked : ChatBlockListMgr::GetInstance()->GetNames())
            list->ListAddString(blocked);
    }
}

RDWnd2DListBoxCL* ChatBlockListWnd::GetList() const
{
    return Child<RDWnd2DListBoxCL>("BlockList");
}

void ChatBlockListWnd::AddBtn_OnLButtonUp()
{
    InputBoxCL::Show(InputBoxCL::kChatBlock, Text(kTextWhomToBlock))->SetTextMaxCharNum(kMaxNameBytes);
}

bool ChatBlockListWnd::AddToChatBlockList(const std::string& name)
{
    // A row is made only for a name that the store took, so a refused name never shows up twice.
    if (name == Tools::GetPlayerSelfName() || !ChatBlockListMgr::GetInstance()->AddBlockPlayer(name))
        return false;
    if (RDWnd2DListBoxCL* list = GetList())
        list->ListAddString(name);
    return true;
}

void ChatBlockListWnd::DeleteBtn_OnLButtonUp()
{
    RDWnd2DListBoxCL* list = GetList();
    // A missing list counts as row -1, so the one test below covers it too, and the list can be
    // used freely after it.
    const int row = list ? list->GetCurSel().row : -1;
    if (row < 0)
        return;
    // By name: a script may have changed the store since the rows were made.
    ChatBlockListMgr::GetInstance()->DelBlockPlayer(list->GetString(row));
    list->DelString(row);
}

void ChatBlockListWnd::SetImageID(uint32_t imageId)
{
    ICanvas* canvas = GetScreenCanvas();
    m_nImageID = canvas->IsTextureExist(imageId) ? imageId : 0;
    const RDSize size = m_nImageID != 0 ? GUIAPI::GetImageSize(canvas, imageId).value_or(RDSize{}) : m_sizeWithoutImage;
    SetSizeM(size.width, size.height);
}

bool ChatBlockListWnd::DrawM(ICanvas* canvas)
{
    if (m_nImageID != 0)
        canvas->Draw(0, 0, m_nImageID, kTagBackground, GetNode());
    else
        HidePart(kTagBackground);
    return GameWnd::DrawM(canvas);
}
