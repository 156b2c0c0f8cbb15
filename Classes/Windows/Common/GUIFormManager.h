// The registry of the game's named windows: holds at most one of each class in NamedWindows.cpp, and opens it on
// demand.
//
//     ShowWnd<Package>();
//     if (auto* package = GetWnd<Package>()) ...
//
// An entry empties by itself when its window closes, so no window needs to sign off.
#pragma once

#include "Foundation/Core/T_Singleton.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"

#include <list>
#include <optional>
#include <span>
#include <typeindex>

struct NamedWindow;

/// The windows that take items from the package. Scripts add kinds of their own.
enum ItemWindowKind : int {
    kItemWndNone = 0,
    kItemWndWareHouse = 1,
    kItemWndAdvWareHouse = 2,
    kItemWndFixSell = 3,
    kItemWndGameStall = 4,
    kItemWndItemExchange = 5,
    kItemWndPackage = 6,
    kItemWndEquimentEnhance = 7,
    kItemWndEquimentIdentify = 8,
    kItemWndEnhanceTransfer = 9,
    kItemWndHorseIdentify = 10,
    kItemWndHorseRestore = 11,
    kItemWndEnhanceChange = 12,
    kItemWndDelegateSell = 13,
    kItemWndEquimentEnhance2 = 14,
    kItemWndHeroPackage = 15,
    kItemWndRoleEquiment = 16,
    kItemWndHeroEquiment = 17,
    kItemWndMarketSell = 18,
    kItemWndLastNative = kItemWndMarketSell,
};

class GUIFormManager : public T_Singleton<GUIFormManager> {
public:
    struct ItemWindow {
        int kind;
        std::string name;  ///< Of the script that owns the window; empty for a native one.
        bool operator==(const ItemWindow&) const = default;
    };

    GUIFormManager();
    /// On another table, which must outlive it.
    explicit GUIFormManager(std::span<const NamedWindow> table);

    // By type.

    /// Opens the window unless it is open, and answers it. An exception of its constructor passes on.
    template <class T>
    T* Show(std::optional<int> zOrder = {})
    {
        return static_cast<T*>(Show(EntryOf(typeid(T)), zOrder));
    }
    template <class T>
    T* Get()
    {
        return static_cast<T*>(Get(EntryOf(typeid(T))));
    }
    template <class T>
    void Close()
    {
        Close(EntryOf(typeid(T)));
    }
    /// Forgets the window without closing it.
    template <class T>
    void Reset()
    {
        if (Entry* entry = EntryOf(typeid(T)))
            entry->window.Reset();
    }

    // By class name; an unknown one does nothing.

    void ShowWndByClassName(std::string_view name) { Show(MappedEntryOf(name), {}); }
    void CloseWndByClassName(std::string_view name) { Close(MappedEntryOf(name)); }
    /// Opens the window, or closes it when it is open; true when it has opened. It reaches every row.
    bool ToggleWnd(std::string_view name);
    /// Finds nothing; Find does.
    RDWnd2DBaseCL* GetWndByClassName(std::string_view) const { return nullptr; }
    RDWnd2DBaseCL* Find(std::string_view name) { return Get(EntryOf(name)); }

    // By the names that scripts and links give the main panels, in UTF-8 (GUIFormManager_Panels.cpp).

    void ShowWndByName(std::string_view name);
    void CloseWndByName(std::string_view name);
    RDWnd2DBaseCL* GetWndByName(std::string_view name);

    // Many at once.

    /// Whenever the player leaves the world.
    void CloseAllSenceGUI();
    void CloseAllPopUpDialog();
    void CloseAllWindowByESC();
    void AddSenceClickCloseWnd(RDWnd2DBaseCL* window) { m_sceneClickWindows.emplace_back(window); }
    void RemoveSenceClickCloseWnd(RDWnd2DBaseCL* window) { std::erase(m_sceneClickWindows, WndHandle<>(window)); }
    void OnClickSence();

    /// The colours that scripts and the server's messages name by number.
    std::map<int, RDColor>& GetColorMap() { return m_colors; }

    // The open item windows, the most recently opened or activated first.

    void OpenItemWindow(int kind, const std::string& name = {}) { m_itemWindows.push_front({kind, name}); }
    void ActiveItemWindow(int kind);
    void CloseItemWindow(int kind);
    int GetCurItemWindow() const { return m_itemWindows.empty() ? kItemWndNone : m_itemWindows.front().kind; }
    std::list<ItemWindow>& GetItemwWindowList() { return m_itemWindows; }

private:
    struct Entry {
        const NamedWindow* row;
        WndHandle<RDWnd2DBaseCL> window;
    };

    Entry* EntryOf(std::type_index type);
    Entry* EntryOf(std::string_view name);
    Entry* MappedEntryOf(std::string_view name);

    // Each accepts null.
    static RDWnd2DBaseCL* Show(Entry* entry, std::optional<int> zOrder);
    static RDWnd2DBaseCL* Get(const Entry* entry) { return entry ? entry->window.GetLive() : nullptr; }
    static void Close(Entry* entry);

    std::map<std::type_index, Entry> m_entries;
    std::map<std::string_view, Entry*> m_entriesByName;
    std::vector<WndHandle<>> m_sceneClickWindows;
    std::map<int, RDColor> m_colors;
    std::span<const NamedWindow> m_table;
    std::list<ItemWindow> m_itemWindows;
};

template <class T>
T* ShowWnd(std::optional<int> zOrder = {})
{
    return GUIFormManager::GetInstance()->Show<T>(zOrder);
}

/// Null unless it is open.
template <class T>
T* GetWnd()
{
    GUIFormManager* registry = GUIFormManager::PeekInstance();
    return registry ? registry->Get<T>() : nullptr;
}

template <class T>
void CloseWnd()
{
    if (GUIFormManager* registry = GUIFormManager::PeekInstance())
        registry->Close<T>();
}
