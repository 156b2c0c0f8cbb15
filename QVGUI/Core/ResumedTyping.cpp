/*
 * Pairs each dialog with the edit field whose typing it interrupted. OnActivating notes the field
 * that is losing the key focus, OnDialogOpened makes a pair from it or from the field still
 * active, and TakeField removes the pair and returns its field. Activations elsewhere and the
 * field's deletion drop pairs early.
 */
#include "QVGUI/Core/ResumedTyping.h"

#include "QVGUI/Core/WndQueries.h"

#include <algorithm>

using WndQueries::IsWithin;

bool ResumedTyping::OnDialogOpened(const RDWndBaseCL* dialog, RDWndBaseCL* active, const RDWndBaseCL* activeEdit)
{
    const RDWndBaseCL* field = active && active == activeEdit ? active : m_keysTakenFrom.Get();
    // A field left in a panel that has hidden is no longer typed in.
    if (!field || !WndQueries::IsOnShow(field) || IsWithin(field, dialog))
        return false;
    m_interrupted.push_back({WndHandle<>(dialog), WndHandle<>(field)});
    return true;
}

std::optional<WndHandle<>> ResumedTyping::TakeField(const RDWndBaseCL* dialog)
{
    const auto found = std::ranges::find(m_interrupted, WndHandle<>(dialog), &Interrupted::dialog);
    if (found == m_interrupted.end())
        return std::nullopt;
    const WndHandle<> field = found->field;
    m_interrupted.erase(found);
    return field;
}

void ResumedTyping::OnActivating(const RDWndBaseCL* activated, const WndHandle<>& active, const RDWndBaseCL* activeEdit,
                                 const RDWndBaseCL* desktop)
{
    std::erase_if(m_interrupted, [&](const Interrupted& entry) {
        // With a window activated, only pairs whose dialog holds it survive. With none, only pairs
        // whose own field is letting go are dropped.
        return activated ? !IsWithin(activated, entry.dialog.Get()) : entry.field == active;
    });
    if (active.Get() && active.Get() == activeEdit)
        m_keysTakenFrom = active;
    // The noted field lasts only while the key focus moves within its own top-level window.
    if (!activated ||
        WndQueries::TopLevelOf(activated, desktop) != WndQueries::TopLevelOf(m_keysTakenFrom.Get(), desktop))
        m_keysTakenFrom = nullptr;
}

void ResumedTyping::Forget(const RDWndBaseCL* window)
{
    const WndHandle<> gone(window);
    if (m_keysTakenFrom == gone)
        m_keysTakenFrom = nullptr;
    std::erase_if(m_interrupted, [&](const Interrupted& entry) { return entry.field == gone; });
}
