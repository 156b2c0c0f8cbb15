// Image controls for scripts. Dialogs, guide images and item cells are images too.
#include "Classes/LuaCom/LuaColor.h"
#include "Classes/LuaCom/WndBinder.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"

namespace {

using Image = RDWnd2DImageCL;

constexpr float kUnitScale = 10000;
/// The angles in scripts were tuned with this value.
constexpr float kScriptPi = 3.14159f;

int ImageCreate(int parent, const TextOrNil& name, uint32_t imageId, int x, int y)
{
    return CreateControl<Image>(parent, name, imageId, ToPixels(x), ToPixels(y));
}

void SetTransform(Image& image, int scaleX, int scaleY, int degrees)
{
    const auto radians = static_cast<float>(static_cast<double>(degrees * kScriptPi) * 2 / 360);
    image.SetImageScale(scaleX / kUnitScale, scaleY / kUnitScale, radians);
}

/// The child images stay where they are on the image, but fade and scale along with it.
void AddTracePoint(Image& image, float x, float y, int durationMs, bool fadeIn, int waitMs, uint8_t flags)
{
    const auto addTo = [&](Image& target, float targetX, float targetY) {
        target.SetImageDrawType(Image::kDrawTrace);
        target.AddTracePoint(targetX, targetY, durationMs, fadeIn, waitMs, flags);
    };
    addTo(image, x, y);
    image.MoveTempChildLstToChildLst();
    for (RDWndBaseCL* child : image.GetAllChildren()) {
        if (auto* part = dynamic_cast<Image*>(child))
            addTo(*part, part->GetPosM().x, part->GetPosM().y);
    }
}

void BindPicture(WndBinder<Image>& image)
{
    image.Twins("ImageGetImageID", &Image::GetImageID);
    image.Twins("ImageSetAroundImage", &Image::SetAroundImage);
    image.Gui("ImageSetMaskTextureID", &Image::SetMaskTextureID);

    image.Twins("ImageSetColor", &Image::SetImageColor);
    image.Twins("ImageGetColor", &Image::GetImageColor);
    image.Twins("ImageSetAlpha", [](Image& i, uint8_t alpha) { i.SetImageColor(WithAlpha(i.GetImageColor(), alpha)); });
    image.Twins("ImageGetAlpha", [](Image& i) { return static_cast<uint32_t>(i.GetImageColor()) >> kAlphaShift; });
    image.Twins("ImageSetGray", &Image::SetGrayImage);
    image.Gui("ImageGetGray", &Image::GetGrayImage);

    image.Twins("ImageSetParam", &Image::SetImageParam);
    image.Gui("ImageGetParam", &Image::GetImageParam);
    image.Twins("ImageSetCheckPoint", &Image::SetCheckTexturePoint);
    image.Gui("ImageGetCheckPoint", &Image::GetCheckTexturePoint);
    image.Twins("ImageSetRenderState", &Image::SetRendrState);
    image.GuiOr("ImageGetRenderState", &Image::GetRendrState, -1);
}

void BindPlacement(WndBinder<Image>& image)
{
    image.Twins("ImageSetFitSize", &Image::SetFitSize);
    image.Gui("ImageGetFitSize", &Image::GetFitSize);
    image.Twins("ImageSetDrawCenter", &Image::SetDrawCenter);
    image.Gui("ImageGetDrawCenter", &Image::GetDrawCenter);
    image.Gui("ImageSetFixedDrawCenter", &Image::SetFixedDrawCenter);
    image.Gui("ImageSetCenterDisplay", &Image::SetCenterDisplay);
    image.Gui("ImageSetCenter", [](Image& i, int use, int x, int y) { i.SetCenter(use != 0, x, y); });
    image.Gui("ImageSetTransfrom", SetTransform);
    image.Gui("ImageSetFlip", &Image::SetFlip);
    image.Gui("ImageSetDrawRect", &Image::SetDrawRect);
    image.Gui("ImageSetClipRect", &Image::SetClipRect);
}

void BindAnimation(WndBinder<Image>& image)
{
    image.Twins("ImageSetAnimateEnable",
                [](Image& i, bool enable, int intervalMs) { i.SetAnimateEnable(enable, intervalMs, 0, ""); });
    image.Twins("ImageSetAnimate", [](Image& i, int intervalMs, int repeat, const std::string& atEnd) {
        i.SetAnimateEnable(true, intervalMs, repeat, atEnd);
    });
    image.Gui("ImageSetImageAnim", &Image::SetImageAnim);
    // Scripts give the step first.
    image.Gui("ImageSetImageRoteAnim",
              [](Image& i, int step, int intervalMs, int mode) { i.SetImageRoteAnim(intervalMs, step, mode); });
    image.Gui("ImageSetClipAnim", [](Image& i, float fromX, float fromY, float toX, float toY, float speed) {
        i.SetClipAnim({fromX, fromY}, {toX, toY}, speed);
    });
    image.Gui("ImageAddTracePoint", AddTracePoint);
}

}  // namespace

LUA_TOPIC(WndApi_Images)
{
    LUA_BIND(gui, ImageCreate);
    WndBinder<Image> image(ui, gui);
    BindPicture(image);
    BindPlacement(image);
    BindAnimation(image);
}
