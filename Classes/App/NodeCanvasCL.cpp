/*
 * Draws the two loading screens and looks up textures by image id, requesting those that are
 * missing. Each screen first advances the background's fade, then draws background, bar, effect
 * and captions in this order, with the effect placed at the x that DrawBar() returns. Pictures of
 * the area's overlay are generally preferred to the shipped ones. A background, bar or effect that
 * is found nowhere ends the drawing, so the parts after it are left out.
 */
#include "Classes/App/NodeCanvasCL.h"

#include "Classes/App/GameStatus.h"
#include "Classes/Windows/Moba/MOBAManager.h"
#include "Foundation/Core/FileBase.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Resources/SpriteFrameManager.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Platform/Engine/Node.h"

namespace {

constexpr int64_t kFirstPackedImageId = 99'999'999;

constexpr uint32_t kBackPeriodMs = 15'000;
constexpr int kFadeStep = 3;
constexpr int kBarAboveBottom = 150;
// Effect frames change by the number of draws and not by time, so a slower frame rate also slows
// the animation.
constexpr int kDrawsPerEffectFrame = 10;
constexpr int kEffectFrames = 8;

constexpr int kTextAdviceFirstLine = 0;
constexpr int kTextAdviceSecondLine = 1;

// Each part has its own tag under the parent, by which it can be found again. The values after
// kTagStepText count on from 107, so kTagAuthor is 110.
enum PartTag {
    kTagBackground = 101,
    kTagFrame,
    kTagBar,
    kTagEffect,
    kTagStepText = 107,
    kTagAdviceFirstLine,
    kTagAdviceSecondLine,
    kTagAuthor,
};

std::string OverlayStart()
{
    return GameStatus::GetInstance()->GetExteraDataPath() + "/GUIRes/Start/";
}

std::string ShippedStart()
{
    return FileBase::GetInstance()->GetCurWorkPath() + "res/GUIRes/Start/";
}

RDColor PartColor()
{
    return RDColor::COLORTABLE[0];
}

}  // namespace

// A picture file that was found, with its untrimmed size in pixels. An empty path means that none
// was found, and then both sizes are 0.
struct NodeCanvasCL::Picture {
    std::string path;
    int width = 0;
    int height = 0;

    explicit operator bool() const { return !path.empty(); }
};

ICanvas::TexturePtr NodeCanvasCL::GetInfoTexture(int64_t id)
{
    // Smaller ids end here, without a lookup or a request: 99'999'998 is refused and 99'999'999
    // goes on.
    if (id < kFirstPackedImageId)
        return nullptr;
    // A texture that is present gets its use tick renewed. A missing one is requested and null is
    // returned, so the caller has to ask again later.
    TexturePtr texture = NodeCanvas::GetInfoTexture(id);
    if (texture)
        texture->UpdataUseTick();
    else
        DownLoadImage(id);
    return texture;
}

void NodeCanvasCL::DownLoadImage(int64_t id)
{
    SpriteFrameManager::GetInstance()->getFrameByID(id, false);
}

void NodeCanvasCL::LoadAnimateData()
{
    const GameStatus& status = *GameStatus::GetInstance();
    const std::string overlay = status.GetExteraDataPath() + "/Setting/AnimSetting.xml";
    const std::string shipped =
        FileBase::GetInstance()->GetCurWorkPath() + status.GenSettingFilePath("AnimSetting.xml");
    ReplaceAnimateData(RDIsFileExist(overlay) ? overlay : shipped);
}

std::string NodeCanvasCL::GetSettingFilePath() const
{
    return FileBase::GetInstance()->GetCurWorkPath() + '\\' + GameStatus::GetInstance()->GetSettingFloderName() + '\\';
}

void NodeCanvasCL::UpdataDrawBackInfo()
{
    const uint32_t now = RDGetTickCount();
    // 0 means that no period has begun, so the first call only starts one.
    if (m_backPeriodStart == 0)
        m_backPeriodStart = now;
    if (now - m_backPeriodStart > kBackPeriodMs) {
        m_backFading = true;
        m_backPeriodStart = now;
    }
    if (!m_backFading)
        return;
    // From 255 in steps of 3, the 85th call reaches 0 and puts 255 back at once, so the background
    // is never drawn at alpha 0. The speed depends on the number of calls, not on time.
    m_backAlpha -= kFadeStep;
    if (m_backAlpha < 1) {
        m_backAlpha = 255;
        m_backFading = false;
    }
}

void NodeCanvasCL::DrawProgerssInterFace(int percent, std::string_view text, Node* parent)
{
    UpdataDrawBackInfo();
    const Picture back = FindBackground();
    const RDSize device{GetDeviceWidth(), GetDeviceHeight()};
    // Centres the picture; one larger than the device starts at a negative position, such as (1000
    // - 1200) / 2 = -100. A missing picture does no harm in this sum, because DrawBackground()
    // then returns null.
    Node* backNode = DrawBackground(back, {(device.width - back.width) / 2, (device.height - back.height) / 2}, parent);
    if (!backNode)
        return;
    const RDSize design = GetStoredScreenSize();
    backNode->SetScale(static_cast<float>(device.width) / design.width,
                       static_cast<float>(device.height) / design.height);

    const std::optional<int> barEnd = DrawBar(percent, 22, parent);
    if (!barEnd)
        return;

    const int effectX = *barEnd - 13;
    // The overlay's single picture comes first, then the shipped frames, then the shipped single
    // picture. The frame counter moves only if the first is missing. The frames have offsets of
    // their own, 40 pixels further left than the single pictures.
    if (const Picture own = FindPicture({OverlayStart() + "ProgressEffect.tga"}))
        DrawEffect(own, effectX, 34, parent);
    else if (const Picture frame = NextEffectFrame(ShippedStart(), kEffectFrames, parent))
        DrawEffect(frame, effectX - 40, 84, parent);
    else if (const Picture still = FindPicture({ShippedStart() + "ProgressEffect.tga"}))
        DrawEffect(still, effectX, 34, parent);
    else
        return;

    DrawCaption(text, -32, kTagStepText, parent);
    DrawCaption(Text(kTextAdviceFirstLine), 42, kTagAdviceFirstLine, parent);
    DrawCaption(Text(kTextAdviceSecondLine), 72, kTagAdviceSecondLine, parent);
    DrawCaption(GameStatus::GetInstance()->m_authorText, 102, kTagAuthor, parent);
}

void NodeCanvasCL::DrawMOBAProgerssInterFace(int percent, std::string_view text, Node* parent)
{
    UpdataDrawBackInfo();
    const Picture back = FindBackground();
    Node* backNode = DrawBackground(back, {0, 0}, parent);
    if (!backNode)
        return;
    // Only after the null check above may the picture's size be a divisor, since a missing picture
    // has size 0.
    backNode->SetScale(static_cast<float>(GetDeviceWidth()) / back.width,
                       static_cast<float>(GetDeviceHeight()) / back.height);

    const std::optional<int> barEnd = DrawBar(percent, 25, parent);
    if (!barEnd)
        return;

    // The frames come from the overlay and their number from MOBAManager; if the current frame has
    // no file, the shipped single picture stands in for it.
    Picture effect = NextEffectFrame(OverlayStart(), MOBAManager::GetInstance()->m_effectFrames, parent);
    if (!effect)
        effect = FindPicture({ShippedStart() + "ProgressEffect.tga"});
    if (!effect)
        return;
    DrawEffect(effect, *barEnd - 55, 49, parent);
    DrawCaption(text, 82, kTagStepText, parent);
}

// The order of the list is the order of preference: the first path that yields a frame wins, and
// the others are not tried.
NodeCanvasCL::Picture NodeCanvasCL::FindPicture(std::initializer_list<std::string> paths)
{
    for (const std::string& path : paths) {
        if (const auto frame = GetFileTextureInfo(path)) {
            const Engine::Size size = frame->GetUntrimmedSize();
            return {path, static_cast<int>(size.width), static_cast<int>(size.height)};
        }
    }
    return {};
}

NodeCanvasCL::Picture NodeCanvasCL::FindBackground()
{
    const std::string nested = GameStatus::GetInstance()->GetExteraDataPath() + "/GUIRes/GUIRes/Start/";
    // The nested folder is tried between the overlay's usual place and the shipped picture.
    return FindPicture(
        {OverlayStart() + "StartBack0.jpg", nested + "StartBack0.jpg", ShippedStart() + "StartBack0.jpg"});
}

Engine::Node* NodeCanvasCL::DrawBackground(const Picture& picture, RDPoint at, Node* parent)
{
    if (!picture)
        return nullptr;
    // The alpha goes into the top byte above plain white: 255 gives 0xFFFFFFFF and 128 gives
    // 0x80FFFFFF, so the fade changes only the opacity.
    const uint32_t white = static_cast<uint32_t>(m_backAlpha) << 24 | 0xFFFFFF;
    return DrawFile(at.x, at.y, white, picture.path, parent, kTagBackground);
}

// Returns the x where the filled part ends, or nothing if the frame or the bar is missing. In the
// latter case the frame has already been drawn.
std::optional<int> NodeCanvasCL::DrawBar(int percent, int barOffsetY, Node* parent)
{
    const Picture frame = FindPicture({OverlayStart() + "ProgressBack.tga", ShippedStart() + "ProgressBack.tga"});
    if (!frame)
        return std::nullopt;
    // The centre is state of the canvas that later draws would also use, so it is set back to 0
    // after each part.
    SetCenter(frame.width / 2.0f, frame.height / 2.0f, 0);
    DrawFile(GetDeviceWidth() / 2, GetBaseY() + 16, PartColor(), frame.path, parent, kTagFrame)->SetScale(1, -1);
    SetCenter(0, 0, 0);

    const Picture bar = FindPicture({OverlayStart() + "ProgressBar.tga", OverlayStart() + "ProgressBar.jpg",
                                     ShippedStart() + "ProgressBar.tga", ShippedStart() + "ProgressBar.jpg"});
    if (!bar)
        return std::nullopt;
    // Multiplied before the integer division: 45 percent of 410 pixels is 18450 / 100 = 184, while
    // 45 / 100 alone would be 0. The percentage is not clamped, so callers must keep it from 0 to
    // 100.
    const int filled = percent * bar.width / 100;
    const int left = (GetDeviceWidth() - bar.width) / 2;
    SetCenter(0, static_cast<float>(bar.height), 0);
    // The source rectangle is cut to the filled width, so the bar is uncovered from the left and
    // not squeezed.
    DrawFile(left, GetBaseY() + barOffsetY, PartColor(), RDRect::FromSize(0, 0, filled, bar.height), bar.path, parent,
             kTagBar);
    SetCenter(0, 0, 0);
    return left + filled;
}

NodeCanvasCL::Picture NodeCanvasCL::NextEffectFrame(const std::string& folder, int frameCount, Node* parent)
{
    // Counts 0 to 9 show ProgressEffect0.tga, 10 to 19 ProgressEffect1.tga. The old sprite is
    // removed at counts 0, 10, 20 and so on, just when the picture changes, provided that the new
    // one was found.
    const int counter = m_effectCounter;
    const Picture frame =
        FindPicture({folder + "ProgressEffect" + std::to_string(counter / kDrawsPerEffectFrame) + ".tga"});
    // With 8 frames, count 79 is the last: 80 / 10 is 8, which is not below 8, so the counter
    // returns to 0. It moves on even if the file is missing.
    m_effectCounter = (counter + 1) / kDrawsPerEffectFrame < frameCount ? counter + 1 : 0;
    // A sprite keeps its first picture.
    if (frame && counter % kDrawsPerEffectFrame == 0)
        parent->RemoveChildByTag(kTagEffect);
    return frame;
}

void NodeCanvasCL::DrawEffect(const Picture& picture, int x, int offsetY, Node* parent)
{
    SetCenter(picture.width / 2.0f, picture.width / 2.0f, 0);
    DrawFile(x, GetBaseY() + offsetY, PartColor(), picture.path, parent, kTagEffect);
    SetCenter(0, 0, 0);
}

void NodeCanvasCL::DrawCaption(std::string_view text, int offsetY, int tag, Node* parent)
{
    // Each caption needs a tag of its own, as they share one parent; the offset counts from
    // GetBaseY().
    WTextOut(GetDeviceWidth() / 2, GetBaseY() + offsetY, RDRect(), text, kOpaqueWhite, kAlignCenter, parent, tag);
}

int NodeCanvasCL::GetBaseY() const
{
    // The common base for bar, effect and captions: a stored height of 640 gives 490, so they keep
    // their distance from the bottom at other heights.
    return GetStoredScreenSize().height - kBarAboveBottom;
}
