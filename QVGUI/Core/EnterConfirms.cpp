#include "QVGUI/Core/EnterConfirms.h"

#include "QVGUI/Core/WndQueries.h"

#include <algorithm>

using WndQueries::IsClosed;
using WndQueries::IsVisible;

namespace {

/// Its own Enter: a field's, or a window's handler of the keys.
bool HasOwnEnter(const RDWndBaseCL& window)
{
    return window.IsEventExist(WndEvent::EditKeyEnter) || window.IsEventExist(WndEvent::KeyDown) ||
           window.TakesEnterM();
}

}  // namespace

void EnterConfirms::OnDialogOpened(const RDWndBaseCL* dialog, bool uninvited)
{
    std::erase_if(m_uninvited, [](const WndHandle<>& box) { return !box.Get(); });
    if (uninvited && dialog)
        m_uninvited.emplace_back(dialog);
}

void EnterConfirms::SetAsksQuestion(const RDWndBaseCL* box, bool asks)
{
    std::erase_if(m_questions, [box](const WndHandle<>& question) { return !question.Get() || question.Get() == box; });
    if (asks && box)
        m_questions.emplace_back(box);
}

RDWndBaseCL* EnterConfirms::Pressed(const WndMsg& msg, RDWndBaseCL* box, const RDWndBaseCL* receiver)
{
    if ((msg.id != WndMessage::KeyDown && msg.id != WndMessage::KeyUp) || !IsEnter(msg.wparam))
        return nullptr;
    if (msg.id == WndMessage::KeyUp) {
        m_held = false;
        return nullptr;
    }
    const bool fresh = !std::exchange(m_held, true);
    if (!fresh || !box || !IsVisible(box) || IsClosed(box))
        return nullptr;
    // A notice, which Escape dismisses as well, may go; a question waits for a tap.
    const bool notice = box->GetIsESCClose() && std::ranges::find(m_questions, WndHandle<>(box)) == m_questions.end();
    if (!notice && std::ranges::find(m_uninvited, WndHandle<>(box)) != m_uninvited.end())
        return nullptr;
    // The field that the player types in keeps its own Enter, as the chat's line does while no modal dialog is on top.
    if (receiver && receiver != box && HasOwnEnter(*receiver))
        return nullptr;
    if (HasOwnEnter(*box))
        return nullptr;
    return DefaultButtonOf(*box);
}

RDWndBaseCL* EnterConfirms::DefaultButtonOf(RDWndBaseCL& box)
{
    for (RDWndBaseCL* child : box.GetChildLstM()) {
        if (!child->GetVisibleM() || !child->IsLiveM())
            continue;
        if (child->IsDefaultButtonM())
            return child->GetEnableM() && child->IsCanRevMsg() ? child : nullptr;
        if (RDWndBaseCL* button = DefaultButtonOf(*child))
            return button;
    }
    return nullptr;
}

void EnterConfirms::Press(RDWndBaseCL& button)
{
    if (button.IsEventExist(WndEvent::LButtonUp))
        button.RaiseEventM(WndEvent::LButtonUp);
    else
        button.RaiseEventM(WndEvent::LButtonClick);
}
