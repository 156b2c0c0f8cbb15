/*
 * Presents one message at a time and hides itself when the display time runs out.
 * OnRecv_CSSysMsgNtf starts the clock and, by the script's user data, either fills a rich edit at
 * once or stores plain text in m_drawnText. In the second case DrawM paints that text and a short
 * flash on each frame, until UpDatedataM clears the text and hides the window.
 */
#include "Classes/Windows/Social/SpeakerWindow.h"

#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/IRDFont.h"
#include "Platform/Engine/Sprite.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/FontKeeper.h"
#include "QVGUI/Core/GameGUIDataBridge.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr int kDrawnPresentation = 1;
constexpr int kVoiceBubbleDrop = 10;
constexpr uint32_t kDefaultDisplayMs = 10000;

constexpr int kMaxLines = 3;
constexpr int kLineX = 10;
constexpr int kLinePitch = 22;
// The lines use tags 99, 98 and 97, which keeps them clear of the flash's 100.
constexpr int kTagFirstLine = 99;  // the others count down

constexpr int kLayerDrawn = 2;  // over the frame that the script builds

constexpr int kTagFlash = 100;
constexpr int64_t kFirstFlashImage = 1079100000;
constexpr uint32_t kFlashFrames = 17;
constexpr uint32_t kFlashFrameMs = 100;
constexpr int kFlashY = -40;

}  // namespace

SpeakerWindow::SpeakerWindow(const std::string& name, RDWndBaseCL* parent) : GameWnd(name, parent)
{
    BuildScript("SpeakerWindow");
    SetVisibleM(false);
}

void SpeakerWindow::OnRecv_CSSysMsgNtf(std::string_view sender, std::string_view content)
{
    // A message that arrives while another is shown replaces it and starts the full display time
    // anew.
    m_shownSince = RDGetTickCount();
    SetVisibleM(true);
    if (GetUserData(kPresentation) != kDrawnPresentation) {
        ShowAsRichText(sender, content);
        return;
    }
    std::string text = std::string(sender).append(": ").append(content);
    // The word filter runs on the joined sender and content, before the markup is taken out.
    GameGUIDataBridge::GetInstance()->OnBadKeyWord(text);
    m_drawnText = Tools::MarkupToPlainText(text);
    m_flashSince = m_shownSince;
}

void SpeakerWindow::ShowAsRichText(std::string_view sender, std::string_view content)
{
    auto* edit = Child<RDWnd2DRichEditCL>("SpeakerContent");
    if (!edit)
        return;
    edit->Clear();
    ChatFaceData::GetInstance()->ApplyTo(*edit);
    ChatLineWriter line(*edit, RDColor::COLORTABLE[RDColor::kOrange]);
    line.Markup("#IMAGE<ID=1881410168,OffsetY=8>#");
    line.Words(std::string(sender) + ": ", 0);
    line.SetTextColor(edit->GetWndTextColor());
    line.Words(content, ChatLineWriter::kColoredCodes);
    // A voice bubble stands taller than the text beside it.
    const auto& items = edit->GetRenderItemList();
    if (!items.empty() && items.back()->GetType() == kRichBubble)
        edit->MoveLastItemDown(kVoiceBubbleDrop);
}

void SpeakerWindow::UpDatedataM()
{
    const uint32_t displayMs = GetUserData(kDisplayTime) != 0 ? GetUserData(kDisplayTime) : kDefaultDisplayMs;
    // The optional tells a hidden window from one shown at tick 0, and resetting it makes the
    // expiry run once per message.
    if (m_shownSince && RDGetTickCount() - *m_shownSince > displayMs) {
        m_shownSince.reset();
        m_drawnText.clear();
        SetVisibleM(false);
    }
    GameWnd::UpDatedataM();
}

bool SpeakerWindow::DrawM(ICanvas* canvas)
{
    DrawLines(canvas);
    DrawFlash(canvas);
    return GameWnd::DrawM(canvas);
}

void SpeakerWindow::DrawLines(ICanvas* canvas)
{
    // Drawn parts outlive the frame, so all three are hidden first; otherwise a shorter message
    // would leave old lines standing.
    for (int index = 0; index < kMaxLines; ++index)
        HidePart(kTagFirstLine - index);
    if (m_drawnText.empty())
        return;
    const FontKeeper keeper(canvas);
    canvas->SetCurFont("SIMLI18");
    std::string line, rest = m_drawnText;
    for (int index = 0; index < kMaxLines && !rest.empty(); ++index) {
        // The remainder is passed as a copy because rest also receives the result. What is left
        // after three lines is not drawn.
        RDCutString(canvas->GetCurFont(), std::string(rest), GetUserData(kLineWidth), line, rest);
        const int y = GetUserData(kFirstLineY) + kLinePitch * index;
        const RDColor color = RDColor::COLORTABLE[RDColor::kGold];
        SetPartZOrder(canvas->TextOut(kLineX, y, line, color, GetNode(), kTagFirstLine - index), kLayerDrawn);
    }
}

void SpeakerWindow::DrawFlash(ICanvas* canvas)
{
    if (!m_flashSince)
        return;
    // After 250 ms this is frame 2, drawn with image 1079100002. At 1700 ms it reaches 17, and the
    // flash ends.
    const uint32_t frame = (RDGetTickCount() - *m_flashSince) / kFlashFrameMs;
    if (frame >= kFlashFrames) {
        m_flashSince.reset();
        HidePart(kTagFlash);
        return;
    }
    Engine::Node* flash = canvas->Draw(0, kFlashY, kFirstFlashImage + frame, kTagFlash, GetNode());
    SetPartZOrder(flash, kLayerDrawn);
    if (auto* sprite = dynamic_cast<Engine::Sprite*>(flash))
        sprite->SetBlendFunc(Engine::kBlendAdditive);
}
