/*
 * Builds a window from its layout or script and then works on its controls by path. Each helper
 * looks the control up through Child and does nothing when it is missing. Handlers and
 * confirmations are wrapped with a handle to the window, which is tested just before they run. The
 * closing sound depends on a flag that PlayOpenAndCloseSounds sets and CloseM reads.
 */
#include "Classes/Windows/Common/GameWnd.h"

#include "Classes/Windows/Common/MessageBoxCL.h"
#include "QVGUI/Core/RDUIManagerCL.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

GameWnd::GameWnd(std::string name) : GameWnd(std::move(name), RDGetUIManager()->GetRootWnd()) {}

GameWnd::GameWnd(std::string name, RDWndBaseCL* parent, uint32_t flags) : RDWnd2DBaseCL(std::move(name), parent, flags)
{}

void GameWnd::CloseM()
{
    // Tested before the base class closes the window, so a second CloseM on a closing window plays
    // no second sound.
    if (m_playsCloseSound && IsLiveM() && !IsClosing())
        DoDialogClose();
    RDWnd2DBaseCL::CloseM();
}

bool GameWnd::Build(const std::string& name)
{
    const bool fromLayout = BuildFromLayoutOrScript(*this, name);
    CalSize();
    return fromLayout;
}

void GameWnd::BuildScript(const std::string& name)
{
    BuildFromScript(*this, name);
    CalSize();
}

void GameWnd::PlayOpenAndCloseSounds()
{
    DoDialogOpen(0, 0, 0);
    m_playsCloseSound = true;
}

RDWnd2DBaseCL* GameWnd::BindHandler(std::string_view path, WndEvent event, EventHandler handler)
{
    RDWnd2DBaseCL* control = Child(path);
    if (!control)
        return nullptr;
    // The handler may hold a bare pointer to this window, as those made from member functions do.
    // It therefore runs only while the handle still yields a live window.
    control->SetEventM(event, [self = WndHandle<>(this), handler = std::move(handler)](EventDataD& data) {
        if (self.GetLive())
            handler(data);
    });
    return control;
}

RDWnd2DBaseCL* GameWnd::CloseOnTap(std::string_view path)
{
    // The bare this is covered by the live test that BindHandler puts around the handler.
    return OnTap(path, [this] { CloseM(); });
}

std::string GameWnd::GetChildText(std::string_view path) const
{
    const RDWnd2DBaseCL* control = Child(path);
    // A missing control and an empty one both give an empty string.
    return control ? control->GetTextM() : std::string();
}

void GameWnd::SetChildVisible(std::string_view path, bool visible) const
{
    if (RDWnd2DBaseCL* control = Child(path))
        control->SetVisibleM(visible);
}

void GameWnd::SetChildEnable(std::string_view path, bool enable) const
{
    if (RDWnd2DBaseCL* control = Child(path))
        control->SetEnableM(enable);
}

void GameWnd::SetChildImage(std::string_view path, uint32_t imageId) const
{
    if (RDWnd2DBaseCL* control = Child(path))
        control->SetImageID(imageId);
}

void GameWnd::MakeLabel(std::string_view path, uint32_t flags) const
{
    if (RDWnd2DBaseCL* control = Child(path)) {
        control->SetEnableM(false);
        control->AddFlagsM(flags);
    }
}

void GameWnd::IgnoreTouches(std::string_view path) const
{
    if (RDWnd2DBaseCL* control = Child(path))
        control->SetCanRevMsg(false);
}

void GameWnd::MakeReadOnly(std::string_view path) const
{
    if (auto* edit = Child<RDWnd2DRichEditCL>(path))
        edit->SetEditEnable(false);
}

MessageBoxCL* GameWnd::Confirm(const std::string& text, std::function<void()> onOk)
{
    // The box can outlast this window, so the answer is dropped once the handle no longer yields a
    // live one.
    return MessageBoxCL::Ask(text, [self = WndHandle<>(this), onOk = std::move(onOk)] {
        if (self.GetLive())
            onOk();
    });
}
