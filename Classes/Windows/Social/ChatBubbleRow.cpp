/*
 * Lays out one chat line in a rich edit of its own, which a line item of the chat's content then
 * shows as its window. Add sets the order: portrait button, header, then the bubble or voice line,
 * which starts at the height where the header left the cursor. The words are written before the
 * bubble's pictures, because the bubble is measured from where the text ended. Positions are
 * mirrored by m_own, and most measures are read from the content's user values.
 */
#include "Classes/Windows/Social/ChatBubbleRow.h"

#include "Classes/Actors/CPlayer.h"
#include "Classes/App/GameMain.h"
#include "Classes/LuaCom/CLuaScriptCallBack.h"
#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Voice/RecordThread.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Classes/World/GameSence.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/Controls/RDWnd2DImageCL.h"
#include "QVGUI/RichText/ButtonItem.h"
#include "QVGUI/RichText/EmbeddedWindowItem.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

// Only a size to start with; the width follows in SetTextArea and the final height in Add.
constexpr int kFirstBoxSize = 30;
constexpr int kPortraitY = 5;
constexpr RDPoint kFrameOffset{-2, -2};
constexpr RDPoint kBadgeOffset{45, 45};
constexpr int kLevelY = 50;
constexpr int kFrameLayer = -2;
constexpr int kBadgeLayer = 1;
constexpr int kLevelLayer = 2;
constexpr int kJobCount = 3;

constexpr int kHeaderIndent = 30;
constexpr int kOwnHeaderIndent = 15;
constexpr int kBubbleBorder = 5;
constexpr int kBubbleRoom = 25;  // what the widest bubble leaves free beside the portrait
constexpr int kOwnBubbleRoom = 30;
constexpr int kArrowY = 18;
constexpr int kArrowPiece = 9;
constexpr float kHalfTurn = 3.1415f;
constexpr int kBehindText = -1;
constexpr uint32_t kDefaultBubbleImage = 1855033000;
constexpr size_t kShortestVoiceLine = 5;

// The more digits, the further left the number starts: level 7 at 53, level 42 at 50, level 120 at
// 43.
int LevelTextX(int level)
{
    return level < 10 ? 53 : level < 100 ? 50 : 43;
}

void ShowCharacterInfo(const std::string& name)
{
    if (name == Tools::GetPlayerSelfName())
        return;
    CLuaScriptCallBack& callbacks = *CLuaScriptCallBack::GetInstance();
    // Registered right before the call, so nothing else has to set up this callback beforehand.
    callbacks.RegisterScript(LuaScriptCallbackTag::ChatCharacterInfo, "ShowCharacterInfo", "ShowPlayerInfo");
    callbacks.Call(LuaScriptCallbackTag::ChatCharacterInfo, name);
}

RDWnd2DRichEditCL& MakeBox(RDWnd2DRichEditCL& content, int number)
{
    auto* box =
        new RDWnd2DRichEditCL(Format("%dChatLineTextBox", number), &content, 0, 0, kFirstBoxSize, kFirstBoxSize);
    box->AttachNode();
    box->SetEditEnable(false);
    box->SetCanRevMsg(false);
    box->SetOffsetHeight(content.GetOffsetHeight() / 2);
    box->SetCurFont(content.GetCurFontName());
    // Has to be done before anything is written, so that the face codes in the words are known
    // when they are parsed.
    ChatFaceData::GetInstance()->ApplyTo(*box);
    return *box;
}

}  // namespace

void ChatBubbleRow::Add(RDWnd2DRichEditCL& content, int number, const CChatRecord& record,
                        const std::string& channelTag, RDColor textColor)
{
    // The item comes first: making room for it closes the oldest row, whose name this one may take.
    ChatLineItem* item = content.AddChatLine(Format("%d%s", number, record.sender), 0, 0);
    ChatBubbleRow row(content, number, record);
    row.AddFaceButton();
    row.AddHeader(channelTag);
    const int bottom = row.AddChatBubble(textColor);

    // A short line still gets the portrait's height. With a portrait of 70 and an offset of 4, a
    // bottom of 50 gives 70 and a bottom of 90 gives 94.
    const int height = std::max(bottom + content.GetOffsetHeight(), row.Get(kPortraitHeight));
    // SetTextArea uses the box's width as the right limit of the text, so the full width is given
    // back only after all text is laid out.
    row.m_box.SetSizeM(row.m_width, height);
    item->SetWindow(&row.m_box);
    item->SetWidth(row.m_width);
    item->SetHeight(height);
    content.ChangeLine();
}

// Keeps references to the content and the record, so a row is meant to live no longer than the Add
// call that makes it.
ChatBubbleRow::ChatBubbleRow(RDWnd2DRichEditCL& content, int number, const CChatRecord& record)
    : m_content(content), m_box(MakeBox(content, number)), m_record(record), m_speaker(SpeakerOf(record)),
      m_own(record.kind == kLineOwn), m_width(content.GetSizeM().width)
{}

ChatBubbleRow::Speaker ChatBubbleRow::SpeakerOf(const CChatRecord& record)
{
    const CPlayer* player = GameSence::GetInstance()->GetSelfRole();
    // An own line also falls back to the record's numbers when there is no player object to ask.
    if (record.kind != kLineOwn || !player)
        return {record.sender, record.gender, record.job, record.level, record.badge};
    const SRoleProp& own = player->GetRoleProperty();
    return {player->GetPlayerName(), own[RoleAttr::Sex], own[RoleAttr::Job], own[RoleAttr::Level],
            own[RoleAttr::VipLevel]};
}

int ChatBubbleRow::Get(Measure measure) const
{
    return m_content.GetUserData(measure);
}

void ChatBubbleRow::SetTextArea(int left, int right, int y)
{
    m_box.SetSizeM(right, kFirstBoxSize);
    m_box.SetTextLeftBorder(left);
    m_box.AnalyseStr(Format("#POS<X:%d,Y:%d>#", left, y));
}

void ChatBubbleRow::AddFaceButton()
{
    // Held to the pictures there are, as both numbers come from another player's sender text.
    const int sex = std::clamp<int>(m_speaker.sex, kSexMan, kSexWoman);
    const int job = std::clamp(m_speaker.job, 1, kJobCount);
    // The pictures run through the jobs of one sex, then through those of the next. Job 2 of the
    // sex numbered one above kSexMan is 1 + 3 = 4 past the first picture. The sum is made in 64
    // bits, so a high first number cannot overflow an int.
    const int64_t portrait = int64_t{Get(kFirstPortraitImage)} + (job - 1) + kJobCount * (sex - kSexMan);
    const int x = m_own ? m_width - Get(kPortraitWidth) : Get(kPortraitX);
    // The name is copied into the handler, because a click comes after this row object is gone.
    const auto onClick = [name = m_speaker.name](ButtonItem*) { ShowCharacterInfo(name); };

    ButtonItem* button =
        m_box.AddButton("", x, kPortraitY, Get(kPortraitWidth), Get(kPortraitHeight), onClick, portrait);
    button->AddEXImage(Get(kPortraitFrameImage), kFrameOffset.x, kFrameOffset.y, kFrameLayer);
    if (m_speaker.level > 0) {
        button->AddEXImage(Get(kLevelBadgeImage), kBadgeOffset.x, kBadgeOffset.y, kBadgeLayer);
        button->AddEXText(std::to_string(m_speaker.level), LevelTextX(m_speaker.level), kLevelY, kLevelLayer,
                          kOpaqueWhite);
    }
}

void ChatBubbleRow::AddHeader(const std::string& channelTag)
{
    ChatLineWriter header(m_box, kOpaqueWhite);
    const RDColor nameColor = RDColor::COLORTABLE[RDColor::kOrange];
    // Own lines end at the portrait on the right, so the pieces are written in reverse order too:
    // marks, name, tag.
    if (m_own) {
        SetTextArea(0, m_width - Get(kPortraitWidth) - kOwnHeaderIndent, 0);
        header.VipMarks(m_speaker.vipLevel);
        header.Name(m_speaker.name, m_record.kind, nameColor);
        header.Markup(channelTag);
        // Works on the current line, so it must follow the last piece and come before EndLine.
        m_box.SetCurrentLineRightAlign();
    } else {
        SetTextArea(Get(kPortraitX) + Get(kPortraitWidth) + kHeaderIndent, m_width, 0);
        header.Markup(channelTag);
        header.Name(m_speaker.name, m_record.kind, nameColor);
        header.VipMarks(m_speaker.vipLevel);
    }
    // The bubble's top is taken from the cursor, so the header's line has to be ended first.
    header.EndLine();
}

int ChatBubbleRow::AddVoiceLine(RDColor textColor)
{
    // Only the left border changes here. The right limit is still the one from AddHeader, which
    // for an own line stops short of the portrait.
    m_box.SetTextLeftBorder(Get(kPortraitWidth));
    ChatLineWriter(m_box, textColor).Words(m_record.text, ChatLineWriter::kColoredCodes);
    if (m_own)
        m_box.SetCurrentLineRightAlign();
    ChatWindow* chat = ChatWindow::Find();
    // Only other players' voices start by themselves, and only in channels set to do so. While a
    // recording is playing, the box is handed over as pending instead. The list is tested for
    // being empty because back() needs at least one item.
    if (!m_own && chat && chat->GetAutoVoiceChat(m_record.channel)) {
        if (GameMain::GetRecord()->IsPlayRecording())
            chat->SetPendingVoiceBox(&m_box);
        else if (!m_box.GetRenderItemList().empty())
            chat->AutoPlayVoiceChat(&m_box, m_box.GetRenderItemList().back()->GetScripData());
    }
    return m_box.GetCurPosY() + m_box.TidyHeight();
}

int ChatBubbleRow::AddChatBubble(RDColor textColor)
{
    // A voice is its own bubble.
    const std::string_view text = m_record.text;
    // The code counts wherever it stands in the text, so words around it go without a bubble as
    // well.
    if (text.size() > kShortestVoiceLine && text.find("#VOICE") != std::string_view::npos)
        return AddVoiceLine(textColor);
    const int top = m_box.GetCurPosY() + m_content.GetOffsetHeight() / 2;
    const int inset = kBubbleBorder + Get(kBubbleMargin);
    // These are the widest bubble's edges. With a width of 400, portrait x 5, portrait width 60
    // and bubble x 10, another player's bubble runs from 75 to 75 + 400 - 60 - 25 = 390, and an
    // own one from 30 to 330.
    int left = m_own ? kOwnBubbleRoom : Get(kPortraitX) + Get(kPortraitWidth) + Get(kBubbleX);
    int right =
        m_own ? m_width - Get(kPortraitWidth) - Get(kBubbleX) : left + m_width - Get(kPortraitWidth) - kBubbleRoom;

    SetTextArea(left + inset, right - inset, top + Get(kTextOffsetY));
    const int firstLine = m_box.GetCurLine();
    ChatLineWriter(m_box, textColor).Words(m_record.text, ChatLineWriter::kColoredCodes);

    // A single line is hugged, on the portrait's side.
    const int spare = m_box.GetCurLine() == firstLine ? std::max(right - inset - m_box.GetCurPosX(), 0) : 0;
    if (m_own && spare > 0)
        m_box.SetCurrentLineRightAlign();
    (m_own ? left : right) += m_own ? spare : -spare;

    // Measured before the pictures are added, as they put further items into the same box.
    const int bottom = m_box.GetCurPosY() + m_box.TidyHeight() + Get(kTextOffsetY);
    AddBubbleImages(RDRect::FromSize(left, top, right - left, bottom - top));
    return bottom;
}

void ChatBubbleRow::AddBubbleImages(const RDRect& bubble)
{
    // A number set by a script must begin a run of ten pictures: the frame takes id to id + 8, and
    // the arrow id + 9.
    const uint32_t id = LuaAux::GetLuaGlobal("ChatBubbleImageID", kDefaultBubbleImage);
    RDWnd2DImageCL& frame = AddImage("Bubble", 0, {bubble.left, bubble.top});
    frame.SetFitSize(true);
    frame.SetSizeM(bubble.Width(), bubble.Height());
    frame.SetAroundImage(id, id + 2, id + 6, id + 8, id + 4, id + 1, id + 7, id + 3, id + 5);

    // The picture points right; turned about its corner, it hangs to the left and upwards.
    const RDPoint tip = m_own ? RDPoint{bubble.right, bubble.top + Get(kTextOffsetY)}
                              : RDPoint{bubble.left, bubble.top + Get(kTextOffsetY) + kArrowY};
    // With a bubble top of 40 and a text offset of 5, an own arrow hangs down from y 45, and a
    // turned one reaches up from y 63.
    RDWnd2DImageCL& arrow = AddImage("BubbleArrow", id + kArrowPiece, tip);
    if (!m_own)
        arrow.SetImageScale(1, 1, kHalfTurn);
}

RDWnd2DImageCL& ChatBubbleRow::AddImage(const char* name, uint32_t imageId, RDPoint position)
{
    // The value has to be from 0 to 255, since the cast keeps only the lowest eight bits.
    const auto alpha = static_cast<uint8_t>(LuaAux::GetLuaGlobal("ChatBubbleAlpha", 255));
    auto* image =
        new RDWnd2DImageCL(Format("%d%s", m_content.GetCurLine(), name), &m_box, imageId, position.x, position.y);
    image->SetImageColor(RDColor::FromRgba(255, 255, 255, alpha));
    image->AttachNode(kBehindText);
    // The item is placed relative to the cursor, while the position is counted from the box's
    // corner. For x 75 with the cursor at 200 the offset is therefore -125.
    m_box.AddRD2DImage(position.x - m_box.GetCurPosX(), position.y - m_box.GetCurPosY())->SetWindow(image);
    return *image;
}
