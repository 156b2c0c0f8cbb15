/*
 * Keeps a waiting list of opened dialogs and picks the field that should get the keys. OnOpened
 * adds to the list, and TakeField removes each dialog once it is on show, leaving the caller to
 * move the focus.
 */
#include "QVGUI/Core/OpeningFocus.h"

#include "QVGUI/Core/WndQueries.h"

#include <algorithm>

using WndQueries::IsOnShow;
using WndQueries::IsWithin;

void OpeningFocus::OnOpened(const RDWndBaseCL* dialog)
{
    const WndHandle<> handle(dialog);
    // A dialog reported twice while it waits keeps its first place in the list.
    if (dialog && std::ranges::find(m_opened, handle) == m_opened.end())
        m_opened.push_back(handle);
}

RDWndBaseCL* OpeningFocus::TakeField(const RDWndBaseCL* active)
{
    std::erase_if(m_opened, [](const WndHandle<>& dialog) { return !dialog.Get() || !dialog.Get()->IsLiveM(); });
    // The last opened is on top, and its field wins.
    RDWndBaseCL* taken = nullptr;
    for (auto dialog = m_opened.begin(); dialog != m_opened.end();) {
        RDWndBaseCL* window = dialog->Get();
        if (!IsOnShow(window)) {  // a dialog may be built before its window shows
            ++dialog;
            continue;
        }
        dialog = m_opened.erase(dialog);
        const bool typingInIt = active && IsWithin(active, window) && active->TakesTypingM();
        // A dialog without a usable field leaves the choice of an earlier one standing.
        if (RDWndBaseCL* field = typingInIt ? const_cast<RDWndBaseCL*>(active) : FirstField(*window))
            taken = field;
    }
    return taken;
}

RDWndBaseCL* OpeningFocus::FirstField(RDWndBaseCL& window)
{
    // Searches depth first: a child is tried before its own children, and a hidden or disabled
    // child rules out everything inside it.
    for (RDWndBaseCL* child : window.GetChildLstM()) {
        if (!child->GetVisibleM() || !child->GetEnableM() || !child->IsLiveM())
            continue;
        if (child->TakesTypingM())
            return child;
        if (RDWndBaseCL* field = FirstField(*child))
            return field;
    }
    return nullptr;
}
