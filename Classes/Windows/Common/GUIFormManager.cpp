/*
 * Keeps an entry for each window class of the table, reached by type or by name, and opens, closes
 * and toggles windows through it. An entry holds only a handle, so a window that is gone reads as
 * null and the next Show makes another. Rows with hidesOnClose differ: closing hides their window
 * and showing reveals the same one. The functions for closing many at once also reach windows
 * outside the entries.
 */
#include "Classes/Windows/Common/GUIFormManager.h"

#include "Classes/DataMgr/GUIDataManager.h"
#include "Classes/LuaCom/GameEventToLua.h"
#include "Classes/Windows/Common/NamedWindows.h"
#include "Classes/Windows/Hud/GuideDlg.h"
#include "Platform/Engine/Log.h"
#include "QVGUI/Core/DispatchScope.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

std::map<int, RDColor> StartColors()
{
    return {
        {1, RDColor::COLORTABLE[RDColor::kPureYellow]},
        {2, RDColor::COLORTABLE[RDColor::kPureRed]},
        {3, 0xFFFF00FF},
        {4, 0xFF001EFF},
        {5, 0xFF0A5A00},
        {6, 0xFFF489CD},
        {7, 0xFFFFFFFF},
        {8, 0xFF000084},
        {9, 0xFF73CFFF},
        {10, 0xFFE87C2D},
        {11, 0x00000000},
        {12, 0xFF000000},
        {13, 0xFF158615},
    };
}

RDWndBaseCL* FindOnDesktop(std::string_view name)
{
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    return desktop ? desktop->FindChildM(name) : nullptr;
}

/// The row's window, if the registry has let go of it but it has not finished closing.
RDWnd2DBaseCL* FindLingering(const NamedWindow& row)
{
    RDWndBaseCL* window = FindOnDesktop(row.name);
    // The exact class must match as well as the name, because the typed Show casts its result to
    // the row's class without a check.
    return window && window->IsLiveM() && row.type == typeid(*window) ? window->As2D() : nullptr;
}

}  // namespace

GUIFormManager::GUIFormManager() : GUIFormManager(GetNamedWindows()) {}

GUIFormManager::GUIFormManager(std::span<const NamedWindow> table) : m_colors(StartColors()), m_table(table)
{
    // The name map stores addresses of entries in the type map, which stay valid because std::map
    // does not move its nodes. Two rows of one type would share an entry that keeps the later row.
    for (const NamedWindow& row : table)
        m_entriesByName[row.name] = &(m_entries[row.type] = {&row, {}});
}

GUIFormManager::Entry* GUIFormManager::EntryOf(std::type_index type)
{
    const auto found = m_entries.find(type);
    if (found != m_entries.end())
        return &found->second;
    LogError("No row among the named windows for %s", type.name());
    return nullptr;
}

GUIFormManager::Entry* GUIFormManager::EntryOf(std::string_view name)
{
    const auto found = m_entriesByName.find(name);
    return found != m_entriesByName.end() ? found->second : nullptr;
}

GUIFormManager::Entry* GUIFormManager::MappedEntryOf(std::string_view name)
{
    Entry* entry = EntryOf(name);
    return entry && entry->row->inNameMap ? entry : nullptr;
}

RDWnd2DBaseCL* GUIFormManager::Show(Entry* entry, std::optional<int> zOrder)
{
    if (!entry)
        return nullptr;
    const NamedWindow& row = *entry->row;
    // The manager hears of the opening only when neither the caller nor the row picks a z-order.
    const bool rises = !zOrder && row.zOrder == NamedWindow::kUsualZOrder;
    // A window that is still closing does not count as open; it is revived or replaced further
    // down.
    if (RDWnd2DBaseCL* held = Get(entry); held && !held->IsClosing()) {
        if (row.hidesOnClose) {
            const bool wasHidden = !held->GetVisibleM();
            held->SetVisibleM(true);
            if (rises && wasHidden)
                RDGetUIManager()->OnWindowOpened(held);
        }
        return held;
    }

    RDWnd2DBaseCL* window = row.openedEvent ? FindLingering(row) : nullptr;
    if (window) {
        window->Relive();
    } else {
        window = row.make(std::string(row.name));
        window->AttachNode(zOrder.value_or(row.zOrder));
    }
    // Stored before the notifications, so that a script which asks for this window during them
    // finds it.
    entry->window = WndHandle<RDWnd2DBaseCL>(window);
    if (rises)
        RDGetUIManager()->OnWindowOpened(window);
    if (row.openedEvent)
        OnGameLuaEvent(*row.openedEvent);
    return Get(entry);  // a script may have closed it again
}

void GUIFormManager::Close(Entry* entry)
{
    RDWnd2DBaseCL* window = Get(entry);
    if (!window)
        return;
    if (entry->row->hidesOnClose) {
        window->SetVisibleM(false);
        return;
    }
    // Forgotten first, since a handler of the closing may open a successor.
    entry->window.Reset();
    window->CloseM();
}

bool GUIFormManager::ToggleWnd(std::string_view name)
{
    Entry* entry = EntryOf(name);
    const RDWnd2DBaseCL* window = Get(entry);
    // Being invisible counts as closed only for rows that hide on closing; any other invisible
    // window is closed by the toggle.
    if (!window || window->IsClosing() || (entry->row->hidesOnClose && !window->GetVisibleM()))
        return Show(entry, {}) != nullptr;
    Close(entry);
    return false;
}

void GUIFormManager::CloseAllSenceGUI()
{
    CloseAllPopUpDialog();
    for (const NamedWindow& row : m_table) {
        if (row.closesOnLeaving)
            Close(EntryOf(row.name));
    }
    // These are looked up on the desktop by name, without going through an entry.
    for (const std::string_view name : {"GUITipPanel", "TimerGift"}) {
        if (RDWndBaseCL* window = FindOnDesktop(name))
            window->CloseM();
    }
    GUIDataManager::GetInstance()->GetPlayerTitles().clear();
    GuideDlg::DelAllGuideDlg();
    CloseAllWindowByESC();
    Close(EntryOf("QuestionWnd"));
}

void GUIFormManager::CloseAllPopUpDialog()
{
    const DispatchScope scope;
    RDUIManagerCL& manager = *RDGetUIManager();
    for (RDWndBaseCL* dialog : manager.GetPopUpDialogListM()) {
        dialog->CloseM();
        manager.PopPopUpDialogM(dialog);
    }
}

void GUIFormManager::CloseAllWindowByESC()
{
    RDGetUIManager()->CloseAllESCWindow();
}

void GUIFormManager::OnClickSence()
{
    // The list is emptied before the walk, so a closing window may add to it or remove itself
    // without upsetting the loop. Windows added meanwhile wait for the next click.
    for (const WndHandle<>& handle : std::exchange(m_sceneClickWindows, {})) {
        if (RDWndBaseCL* window = handle.GetLive())
            window->CloseM();
    }
}

void GUIFormManager::ActiveItemWindow(int kind)
{
    // The name is copied because CloseItemWindow destroys the nodes that hold it. With kinds 6, 1,
    // 15 in the list, activating 1 gives 1, 6, 15. A kind that is not listed is put in front with
    // an empty name.
    std::string name;
    for (const ItemWindow& window : m_itemWindows) {
        if (window.kind == kind)
            name = window.name;
    }
    CloseItemWindow(kind);
    OpenItemWindow(kind, name);
}

void GUIFormManager::CloseItemWindow(int kind)
{
    m_itemWindows.remove_if([kind](const ItemWindow& window) { return window.kind == kind; });
}
