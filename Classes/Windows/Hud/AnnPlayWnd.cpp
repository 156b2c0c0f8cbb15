/*
 * Plays announcements as a state machine whose state (phase, alpha, frame, end time, current item)
 * lives in the CAnnPlayDataMgr singleton, not in the window. Two timers drive it through OnTimer
 * and DoPlay: the fade timer takes the next item and moves alpha, the frame timer unrolls and
 * rolls up the banner. The phases run kFadingIn, kShowing, kClosing, kFadingOut and back to
 * kFadingIn, and at that last step PlayAnnItem returns true. DoPlay then either forgets the item
 * or leaves it replayable. DrawM paints whatever the stored state says.
 */
#include "Classes/Windows/Hud/AnnPlayWnd.h"

#include "Classes/DataMgr/CAnnPlayDataMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Hud/AnnReplayWnd.h"
#include "Classes/Windows/Hud/GameMainInterface.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Gbk.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Core/GUIAPI.h"

namespace {

constexpr int kFadeMs = 20;
constexpr int kFrameMs = 50;
constexpr int kAlphaStep = 16;
constexpr int kOpaque = 255;
constexpr int kTitleChars = 16;
constexpr uint32_t kLabelLook = 0x400000 | 0x100000;
constexpr uint32_t kTextFlags = 64;
constexpr int kTagBanner = 100;

CAnnPlayDataMgr& Store()
{
    return *CAnnPlayDataMgr::GetInstance();
}

// The signed difference stays right when the tick counter wraps: with an end at 0xFFFFFFF0 and a
// tick of 0x10 it is 32, so the time is up. This holds for ends less than 2^31 ms away.
bool IsDue(uint32_t endTime)
{
    return static_cast<int32_t>(RDGetTickCount() - endTime) >= 0;
}

}  // namespace

AnnPlayWnd::AnnPlayWnd(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    Build(kName);
    if (auto* title = Child<RDWnd2DEditCL>("TitleEdit")) {
        title->AddFlagsM(kLabelLook);
        title->SetTextColorM(RDColor::COLORTABLE[RDColor::kGold]);
        title->SetFontIDM("SIMLI18");
        title->SetEnableM(false);
        title->SetCanRevMsg(false);
        title->SetMaxCharNum(kTitleChars);
        title->SetVisibleM(false);
        m_title = WndHandle<RDWnd2DBaseCL>(title);
    }
    if (RDWnd2DBaseCL* placeholder = Child("AnnDescRichEdit")) {
        // Position and size are read before the placeholder closes; the new control takes over its
        // name and rectangle.
        const RDPoint at = placeholder->GetPosM();
        const RDSize size = placeholder->GetSizeM();
        placeholder->CloseM();
        auto* text = new AnnPlayRichEdit("AnnDescRichEdit", this, at.x, at.y, size.width, size.height);
        text->AttachNode();
        text->AddFlagsM(kTextFlags);
        text->SetEditEnable(false);
        text->SetVisibleM(false);
        text->SetEventM(WndEvent::LButtonDown, [this](EventDataD& event) { BackImg_OnLButtonDown(event); });
        m_text = WndHandle<AnnPlayRichEdit>(text);
    }
    if (auto* placeholder = Child<RDWnd2DImageCL>("GUI_2")) {
        const uint32_t image = placeholder->GetImageID();
        const RDPoint at = placeholder->GetPosM();
        const RDSize size = placeholder->GetSizeM();
        placeholder->CloseM();
        auto* banner = new AnnPlayImage("GUI_2", this, image, 0xFFFFFFFF, at.x, at.y, size.width, size.height);
        banner->AttachNode(0);
        banner->SetNoHit(true);
        banner->SetCheckTexturePoint(0);
        banner->SetEventM(WndEvent::LButtonDown, [this](EventDataD& event) { BackImg_OnLButtonDown(event); });
        // The last decimal digit of the image id is the number of frames: 4205 gives the base 4200
        // and five frames, 4201 to 4205. Hence there are at most nine, and m_frame counts from 1.
        m_baseImage = image - image % 10;
        m_frameCount = static_cast<int>(image % 10);
        if (const std::optional<RDSize> texture = GUIAPI::GetImageSize(GetScreenCanvas(), image)) {
            s_width = texture->width;
            s_height = texture->height;
        }
        banner->SetImageID(0);
    }
    AddTimer(kFadeTimer, kFadeMs, [this](int id) { OnTimer(id); });
    AddTimer(kFrameTimer, kFrameMs, [this](int id) { OnTimer(id); });
    // The playing state does not belong to the window, so one built while an announcement is
    // showing gets its title and text at once.
    Reflesh();
}

void AnnPlayWnd::ShowContent(bool show)
{
    const CAnnPlayDataMgr& store = Store();
    if (RDWnd2DBaseCL* title = m_title.GetLive()) {
        // The title field holds so much and refuses more whole, so a longer title shows its beginning.
        SetControlGbk(title, show ? GbkPrefix(store.m_current.title, kTitleChars) : std::string_view());
        title->SetVisibleM(show);
    }
    if (AnnPlayRichEdit* text = m_text.GetLive()) {
        text->Clear();
        if (show) {
            text->SetDefaultTextColor(RDColor::COLORTABLE[RDColor::kWhite]);
            text->AppendGbkString(store.m_current.text);
        }
        text->SetVisibleM(show);
    }
}

void AnnPlayWnd::Reflesh()
{
    const CAnnPlayDataMgr& store = Store();
    // Filled once: filled again, the text would start its roll anew on every frame.
    const AnnPlayRichEdit* text = m_text.GetLive();
    // The text's visibility serves as the mark that the content is filled in; an end time of 0
    // means that no showing is under way.
    if (store.m_phase == CAnnPlayDataMgr::kShowing && store.m_endTime != 0 && !(text && text->GetVisibleM()))
        ShowContent(true);
}

void AnnPlayWnd::OnTimer(int id)
{
    if (RDWnd2DBaseCL* text = m_text.GetLive())
        text->Invalidate();
    DoPlay(id);
}

void AnnPlayWnd::DoPlay(int id)
{
    CAnnPlayDataMgr& store = Store();
    auto& queue = store.GetActAnnList();
    if (queue.empty() && store.m_status != CAnnPlayDataMgr::kPlaying) {
        SetVisibleM(false);
        return;
    }
    if (id != kFadeTimer) {
        if (!queue.empty())
            store.m_clearLast = false;
    } else {
        // Alpha 0 in kFadingIn is the point between two announcements, where the next item is
        // taken. If the queue is empty here, the status must be kPlaying, so this is a replay of
        // m_current, to be forgotten when it ends.
        if (store.m_phase == CAnnPlayDataMgr::kFadingIn && store.m_alpha == 0) {
            if (queue.empty()) {
                store.m_clearLast = true;
            } else if (store.m_status != CAnnPlayDataMgr::kPlaying) {
                store.m_current = queue.front();
                store.m_status = queue.front().status;
                queue.pop_front();
                store.m_status = CAnnPlayDataMgr::kPlaying;
            }
        }
        // While others wait, the mark is taken back, so the ending item goes through kReplayable,
        // a status from which the next one can start.
        if (!queue.empty())
            store.m_clearLast = false;
    }
    if (store.m_status != CAnnPlayDataMgr::kPlaying)
        return;
    if (!GetVisibleM())
        SetVisibleM(true);
    if (!PlayAnnItem(id))
        return;
    if (store.m_clearLast) {
        store.ClearLastItem();
        store.m_clearLast = false;
        return;
    }
    // Leaving kPlaying lets a later fade tick take a waiting item. With none waiting, the replay
    // button can set kPlaying again, and m_current runs once more.
    store.m_status = CAnnPlayDataMgr::kReplayable;
    if (queue.empty()) {
        const GameMainInterface* hud = GetWnd<GameMainInterface>();
        if (AnnReplayWnd* replay = hud ? hud->GetAnnReplayWnd() : nullptr)
            replay->SetVisibleM(true);
    }
}

bool AnnPlayWnd::PlayAnnItem(int id)
{
    CAnnPlayDataMgr& store = Store();
    if (id == kFadeTimer) {
        if (store.m_phase == CAnnPlayDataMgr::kFadingIn) {
            // Alpha goes 0, 16, and so on to 240, then 255: sixteen ticks, and the seventeenth
            // changes the phase, about 340 ms in all.
            if (store.m_alpha == kOpaque) {
                // The title and the text wait for the banner to unroll.
                store.m_phase = CAnnPlayDataMgr::kShowing;
                // The time runs from the end of the fade-in and so includes the unrolling: with
                // five frames the content appears four frame ticks, about 200 ms, later.
                store.m_endTime = RDGetTickCount() + static_cast<uint32_t>(store.m_current.duration);
            } else {
                store.m_alpha = std::min(store.m_alpha + kAlphaStep, kOpaque);
            }
        } else if (store.m_phase == CAnnPlayDataMgr::kFadingOut) {
            if (store.m_alpha == 0) {
                store.m_phase = CAnnPlayDataMgr::kFadingIn;
                store.m_frame = 1;
                return true;
            }
            store.m_alpha = std::max(store.m_alpha - kAlphaStep, 0);
        }
        return false;
    }
    if (store.m_phase == CAnnPlayDataMgr::kShowing) {
        store.m_frame = std::min(store.m_frame + 1, m_frameCount);
        if (store.m_frame >= m_frameCount) {
            if (store.m_endTime != 0 && IsDue(store.m_endTime)) {
                store.m_phase = CAnnPlayDataMgr::kClosing;
                store.m_endTime = 0;
                ShowContent(false);
            } else {
                Reflesh();
            }
        }
    } else if (store.m_phase == CAnnPlayDataMgr::kClosing) {
        // The test comes before the step, so frame 1 stands for a tick before the fade: from frame
        // 3 the ticks give 2, 1 and then kFadingOut.
        if (store.m_frame == 1)
            store.m_phase = CAnnPlayDataMgr::kFadingOut;
        store.m_frame = std::max(store.m_frame - 1, 1);
    }
    return false;
}

void AnnPlayWnd::AnnPlayReset(bool clearLast)
{
    CAnnPlayDataMgr& store = Store();
    if (clearLast) {
        store.m_status = CAnnPlayDataMgr::kPlaying;
        store.m_clearLast = true;
    }
    // Alpha 0 in kFadingOut is the state in which PlayAnnItem reports the end at once, so a single
    // DoPlay call runs the normal ending, without a fade.
    store.m_alpha = 0;
    store.m_phase = CAnnPlayDataMgr::kFadingOut;
    DoPlay(kFadeTimer);
    store.m_endTime = 0;
    ShowContent(false);
    // This comes after DoPlay, which makes the window visible while the status is kPlaying.
    SetVisibleM(false);
}

void AnnPlayWnd::BackImg_OnLButtonDown(EventDataD& event)
{
    if (!GetVisibleM())
        return;
    auto* text = m_text.GetLive();
    if (text && event.m_pWnd == text) {
        // The handler runs before the reset, which clears and hides the text passed here.
        GUIPublicApi::GetInstance()->OnRichEditDown(text, this);
        AnnPlayReset(true);
        return;
    }
    AnnPlayReset(false);
}

int AnnPlayWnd::OnVisibleM(bool visible)
{
    SetCanRevMsg(visible);
    return GameWnd::OnVisibleM(visible);
}

bool AnnPlayWnd::DrawM(ICanvas* canvas)
{
    const CAnnPlayDataMgr& store = Store();
    if (m_baseImage != 0 && GetVisibleM()) {
        // Both fades run on frame 1, so the stored alpha counts there alone; a partly opened
        // banner is opaque.
        const int alpha = store.m_frame == 1 ? store.m_alpha : kOpaque;
        canvas->Draw(0, 0, m_baseImage + static_cast<uint32_t>(store.m_frame),
                     RDColor::COLORTABLE[RDColor::kWhite].WithAlpha(static_cast<uint8_t>(alpha)), kTagBanner,
                     GetNode());
    } else {
        HidePart(kTagBanner);
    }
    return GameWnd::DrawM(canvas);
}
