/*
 * Shows the server's picture, collects two touched cells and sends them back with the touch
 * positions before closing. SetDrawBitImageInfo starts a round: it stores the picture, restarts
 * the countdown and clears the choice. BitImage_OnLButtonUp fills the two slots and enables the
 * send button once both are set. UpDatedataM works out the time left and sets m_bTimeOut, after
 * which sending only closes the window and the change button serves as a close button.
 */
#include "Classes/Windows/Activity/QuestionWnd.h"

#include "Classes/Connection/CNetMgr.h"
#include "Classes/Windows/Common/GUIFormManager.h"
#include "Foundation/Core/RandomGen.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Text/Format.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "Network/Protocol/Messages/FormMessages.h"
#include "Network/Protocol/Records/CaptchaRecords.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <cstring>

namespace {

constexpr char kPicture[] = "BitImage";
constexpr int kPictureZ = 10;
constexpr int kTextClose = 30;
constexpr int kTextLeft = 424;
constexpr int kTextSeconds = 425;
constexpr int kTextTimeOut = 426;

// Writes four bytes, lowest first: 258 becomes 02 01 00 00. The unsigned cast makes negative
// values shift as plain bits, so -1 gives four FF bytes.
void PutInt(std::string& bytes, int32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>(static_cast<uint32_t>(value) >> shift));
}

}  // namespace

QuestionWnd::QuestionWnd(const std::string& name) : GameWnd(name)
{
    BuildScript("QuestionWnd");
    SetFlagsM(kWndTopOnActivate);
    SetMoveWithLBM();
    RDPoint at{};
    // The script's control only supplies the position. It is closed so that the name belongs to
    // the new picture alone, which the binding and the later lookups find by that name. Without it
    // the picture sits at 0, 0.
    if (RDWnd2DBaseCL* placeholder = Child(kPicture)) {
        at = placeholder->GetPosM();
        placeholder->CloseM();
    }
    auto* picture = new RDBitImage(kPicture, this, at.x, at.y, RDBitImage::kWidth, RDBitImage::kHeight);
    picture->AttachNode(kPictureZ);
    Bind(kPicture, WndEvent::LButtonUp, &QuestionWnd::BitImage_OnLButtonUp);
    SetChildEnable("Send", false);
    OnTap("Send", &QuestionWnd::Send_OnLButtonUp);
    OnTap("Change", &QuestionWnd::Change_OnLButtonUp);
    m_changeLabel = GetChildText("Change");

    constexpr int kBound = 5000;
    RandomNumGenarator<long>& random = *RandomGen::GetInstance();
    const int a = random.GetOneRandNum(kBound);
    const int b = random.GetOneRandNum(kBound);
    // Where the server cannot guess it, but never off the screen.
    const ICanvas& screen = *GetScreenCanvas();
    // Across, the place is 100 to 499, capped by the room left on the screen. On a screen 1024
    // wide with a window of 600 the cap is 424: 1234 gives 134, while 790 gives 490 and is cut to
    // 424. A window larger than the screen goes to 0.
    SetPosM(std::min(100 + std::abs(a) % 400, std::max(0, screen.GetDeviceWidth() - GetSizeM().width)),
            std::min(50 + std::abs(b) % 280, std::max(0, screen.GetDeviceHeight() - GetSizeM().height)));
}

void QuestionWnd::SetDrawBitImageInfo(int seed, int length, const unsigned char* data, int timeLimit)
{
    m_info->seed = static_cast<uint32_t>(seed);
    // The clamp keeps the copy below inside the buffer: a negative length becomes 0 and one too
    // large becomes kMaxData.
    m_info->length = static_cast<uint32_t>(std::clamp(length, 0, DrawBitImageInfo::kMaxData));
    // Zeroed first so that nothing of the previous picture remains behind a shorter one.
    m_info->data.fill(0);
    if (data)
        std::memcpy(m_info->data.data(), data, m_info->length);
    m_nStartTick = RDGetTickCount();
    m_nTimeLimit = timeLimit;
    m_bTimeOut = false;
    // Undoes the close label that a time-out puts on this button.
    SetChildGbk("Change", m_changeLabel);
    ClearChoice();
    if (auto* picture = Child<RDBitImage>(kPicture))
        picture->SetDrawBitImageInfo(*m_info);
}

void QuestionWnd::ClearChoice()
{
    m_nSelect = {RDBitImage::kNone, RDBitImage::kNone};
    m_nClickCount = 0;
    m_nClickPos = {};
    if (auto* picture = Child<RDBitImage>(kPicture))
        picture->SetSelect(RDBitImage::kNone, RDBitImage::kNone);
    SetChildEnable("Send", false);
}

void QuestionWnd::BitImage_OnLButtonUp(EventDataD& event)
{
    const int cell = RDBitImage::CellAt(event.m_nX, event.m_nY);
    // Touches fill slot 0, then slot 1, then slot 0 again. Cells 3, 5 and 6 in turn leave 6 and 5,
    // with slot 1 next. Touching the cell that the slot already holds changes nothing, and the
    // same slot stays next.
    const int slot = m_nClickCount % 2;
    m_nClickCount = slot;
    if (cell != m_nSelect[slot]) {
        // Positions are stored shifted by a mask made from the current picture's seed, so they
        // mean nothing for another picture; ClearChoice wipes them when a new one arrives.
        const int mask = Proto::CaptchaPointMask(m_info->seed);
        m_nSelect[slot] = cell;
        m_nClickPos[slot * 2] = event.m_nX + mask;
        m_nClickPos[slot * 2 + 1] = event.m_nY + mask;
        m_nClickCount = slot + 1;
    }
    if (auto* picture = Child<RDBitImage>(kPicture))
        picture->SetSelect(m_nSelect[0], m_nSelect[1]);
    SetChildEnable("Send", m_nSelect[0] != RDBitImage::kNone && m_nSelect[1] != RDBitImage::kNone);
}

void QuestionWnd::Send_OnLButtonUp()
{
    if (m_nSelect[0] == RDBitImage::kNone || m_nSelect[1] == RDBitImage::kNone)
        return;
    if (!m_bTimeOut) {
        // The answer is 17 bytes: the mark, then x and y of the first touch and x and y of the
        // second, four bytes each.
        std::string answer(1, static_cast<char>(Proto::kCaptchaAnswerMark));
        for (const int coordinate : m_nClickPos)
            PutInt(answer, coordinate);
        SendAnswer(static_cast<uint8_t>(m_nSelect[0]), static_cast<uint8_t>(m_nSelect[1]), answer);
    }
    CloseWnd<QuestionWnd>();
}

void QuestionWnd::Change_OnLButtonUp()
{
    if (m_bTimeOut)
        return CloseWnd<QuestionWnd>();
    // The window stays open and keeps its choice and countdown until SetDrawBitImageInfo brings
    // the new picture.
    SendAnswer(Proto::kCaptchaNewPicture, Proto::kCaptchaNewPicture, {});
}

void QuestionWnd::SendAnswer(uint8_t cell1, uint8_t cell2, std::string_view answer)
{
    auto reply = MakeMessage<Proto::CaptchaAck>();
    reply.cell1 = cell1;
    reply.answer.Assign(reply.answerLength, answer);
    reply.cell2 = cell2;
    CNetMgr::GetInstance()->SendPkg(reply);
}

void QuestionWnd::UpDatedataM()
{
    // Elapsed time is cut to whole seconds and 0 still counts as in time: with a limit of 30 the
    // time-out comes at 31 seconds.
    const int remaining = m_nTimeLimit - static_cast<int>((RDGetTickCount() - m_nStartTick) / 1000);
    if (remaining >= 0) {
        SetChildUtf8("TimeOutEdit", Format("%s%d %s", Text(kTextLeft), remaining, Text(kTextSeconds)));
        m_bTimeOut = false;
    } else if (!m_bTimeOut) {
        // The m_bTimeOut test above makes this branch run once per time-out, so the texts are not
        // set again on each update.
        SetChildUtf8("TimeOutEdit", Text(kTextTimeOut));
        m_bTimeOut = true;
        SetChildUtf8("Change", Text(kTextClose));
    }
    GameWnd::UpDatedataM();
}
