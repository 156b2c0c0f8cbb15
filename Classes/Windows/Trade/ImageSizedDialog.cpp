/*
 * Draws an optional background picture behind a dialog, fits the dialog to it, and can place the
 * bag next to the dialog. SetImageID settles picture and size together, DrawM paints the picture
 * before the rest of the window, and ShowPackageBeside leaves a flag that CloseM reads to decide
 * whether the bag goes too.
 */
#include "Classes/Windows/Trade/ImageSizedDialog.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Item/Package.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Drawing/ITexture.h"
#include "QVGUI/Core/RDUIManagerCL.h"

namespace {

constexpr int kBackTag = 100;

}  // namespace

void ImageSizedDialog::SetImageID(uint32_t imageId)
{
    ICanvas* canvas = RDGetUIManager() ? RDGetUIManager()->GetCanvas() : nullptr;
    const ICanvas::TexturePtr texture = canvas && imageId != 0 ? canvas->GetTexture(imageId) : ICanvas::TexturePtr();
    if (!texture) {
        m_nBackImage = 0;
        return;
    }
    m_nBackImage = imageId;
    SetSizeM(texture->GetWidth(), texture->GetHeight());
}

bool ImageSizedDialog::DrawM(ICanvas* canvas)
{
    if (canvas && m_nBackImage != 0) {
        const RDPoint at = GetPosM();
        canvas->Draw(at.x, at.y, m_nBackImage, kBackTag, GetNode());
        canvas->Flush();
    }
    return GameWnd::DrawM(canvas);
}

void ImageSizedDialog::PrepareDialog()
{
    Tools::ModifyWndProperty(this, Tools::kWndEscCloses | Tools::kWndDraggable);
    AddFlagsM(kWndTopOnActivate);
    IgnoreTouches("GUI_2");
    // Its first field takes the digits at once, and Enter presses its default button.
    SetAsksForText(true);
}

void ImageSizedDialog::ShowPackageBeside()
{
    // Tested before ShowWnd, since afterwards a bag opened here could not be told from one that
    // was open already.
    m_bOpenedPackage = !GetWnd<Package>();
    auto* package = ShowWnd<Package>();
    const RDWnd2DBaseCL* desktop = RDGetWndDeskTop();
    if (!package || !desktop)
        return;
    package->BringTopM();
    const int packageX = std::max(0, desktop->GetSizeM().width - package->GetSizeM().width);
    package->SetPosM(packageX, package->GetPosM().y);
    // With a desktop 1280 wide and a bag 500 wide, packageX is 780; a dialog 300 wide at 600 ends
    // at 900, so it moves to 480.
    const RDPoint at = GetPosM();
    if (at.x + GetSizeM().width > packageX)
        SetPosM(std::max(0, packageX - GetSizeM().width), at.y);
}

void ImageSizedDialog::CloseM()
{
    // The exchange stands last, so the flag is used up only when the bag is closed here.
    if (IsLiveM() && !IsClosing() && std::exchange(m_bOpenedPackage, false))
        CloseWnd<Package>();
    GameWnd::CloseM();
}
