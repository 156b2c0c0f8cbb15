/*
 * Makes a button for each record of the world-icon table and turns a tap on one into a call on the
 * big map. The record's id travels in the button's window parameter, and the shared handler looks
 * the record up again by it. Without the table no buttons are made and the handler returns early.
 */
#include "Classes/Windows/Activity/WorldMapWnd.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Activity/BigMapWindow.h"
#include "Classes/Windows/Activity/WorldIconButton.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Format.h"
#include "GameData/Tables/DBManager.h"
#include "GameData/Tables/WorldIconConfig.h"

namespace {

constexpr RDPoint kLayoutPlace{86, 78};

}  // namespace

WorldMapWnd::WorldMapWnd(const std::string& name) : GameWnd(name)
{
    PlayOpenAndCloseSounds();
    if (Build("WorldMapWnd")) {
        Tools::ModifyWndProperty(this, Tools::kWndMove | Tools::kWndEscCloses | Tools::kWndDraggable, kLayoutPlace);
        IgnoreTouches("GUI_2");
        SetFlagsM(kWndTopOnActivate);
    }
    Load();
    OnTap("CloseBtn", [] { CloseWnd<WorldMapWnd>(); });
}

void WorldMapWnd::Load()
{
    const DATA::WorldIconConfig* table = DBManager::GetInstance()->GetWorldIconConfig();
    if (!table)
        return;
    for (const DATA::WorldIcon* region : table->records) {
        const std::string name = Format("WorldMapBtn%d", region->id);
        // Bind below addresses the button by this same name, so region 3 is WorldMapBtn3 in both
        // places.
        auto* button = new WorldIconButton(name, this);
        button->AttachNode(1);
        button->SetImageID(static_cast<uint32_t>(region->icon));
        button->SetPosM(region->posX, region->posY);
        button->SetLabel(std::string(TextOf(region->btnName)));
        button->SetWndParam(static_cast<int>(region->id));
        Bind(name, WndEvent::LButtonUp, &WorldMapWnd::Buttons_OnLButtonUp);
    }
}

void WorldMapWnd::Buttons_OnLButtonUp(EventDataD& event)
{
    const DATA::WorldIconConfig* table = DBManager::GetInstance()->GetWorldIconConfig();
    const auto* sender = event.m_pWnd ? event.m_pWnd->As2D() : nullptr;
    const DATA::WorldIcon* region =
        table && sender ? table->Get(static_cast<uint32_t>(sender->GetWndParam())) : nullptr;
    // Also covers an id that has no record; the window then stays open.
    if (!region)
        return;
    if (BigMapWindow* map = ShowWnd<BigMapWindow>())
        map->UpdateBigMapUI(std::string(TextOf(region->keyName)), false);
    // Reached even when no big map could be opened.
    CloseWnd<WorldMapWnd>();
}
