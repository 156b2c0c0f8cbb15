// The look that the window lays out by itself: a background, the character's portrait, and its quests.
#include "Classes/Windows/Quest/NpcTalk.h"

#include "Classes/LuaCom/LuaAux.h"
#include "Classes/Windows/Quest/NpcContainer.h"
#include "Foundation/Drawing/IRDFont.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/NpcConfig.h"
#include "QVGUI/Controls/RDWnd2DButtonCL.h"
#include "QVGUI/Controls/RDWnd2DEditCL.h"
#include "QVGUI/Controls/RDWndDlg.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr uint32_t kQuestButtonImage = 1903700015;
constexpr int kQuestButtonWidth = 618;
constexpr int kQuestIconWidth = 34;
constexpr int kQuestRowHeight = 33;
constexpr int kListLeft = 66;
constexpr int kListHeight = 145;
constexpr int kListInset = 15;

constexpr int kHeadSide = 326;
constexpr int kHeadLift = 60;  // above the bottom of a window without quests
constexpr RDColor kCaptionColor = 0xFFFFF000;

constexpr int kBackZ = -2;
constexpr int kHeadZ = 1;
constexpr int kTextZ = 10;
constexpr int kLineGap = 4;
constexpr int kRedrawTimer = 1;
constexpr int kRedrawMs = 100;

/// Takes over the option's numbers when there are exactly `count`; those beyond `ids` are dropped.
void ReadImageIds(std::string_view option, std::span<uint32_t> ids, size_t count)
{
    const std::vector<std::string> numbers = StringHelper::stringSplit(LuaAux::GetLuaGlobal(option, ""), ',');
    // A list of the wrong length changes nothing, so the defaults are replaced as a whole or not
    // at all. The callers ask for at least one number, so front() exists once the sizes agree.
    if (numbers.size() != count || numbers.front().empty())
        return;
    // Relies on `ids` being no longer than `count`. With a count of 2 and room for one, "7,8"
    // stores 7.
    for (size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<uint32_t>(StringHelper::stringToInt(numbers[i]));
}

RDWnd2DImageCL* AddPicture(const std::string& name, RDWndBaseCL* parent, uint32_t imageId, RDPoint at, int zOrder)
{
    auto* picture = new RDWnd2DImageCL(name, parent, imageId, at.x, at.y);
    picture->SetCanRevMsg(false);
    picture->AttachNode(zOrder);
    return picture;
}

void Stretch(RDWnd2DImageCL& picture, RDSize size)
{
    picture.SetFitSize(true);
    picture.SetSizeM(size.width, size.height);
}

}  // namespace

void NpcTalk::SetUpFramedLook()
{
    CloseOnTap("Close");
    // Starts without a size; RectifyCtrlPos gives it one for each talk. The tap below is bound by
    // this same name.
    auto* text = new RDWnd2DRichEditCL("NpcTalkText", this, 0, 0, 0, 0, kWndClipChildren);
    text->SetEditEnable(false);
    text->SetTopPos(text->GetBoxY());
    text->SetOffsetHeight(kLineGap);
    text->SetSelectItemColor(RDColor::COLORTABLE[RDColor::kGold], RDColor::COLORTABLE[RDColor::kGold]);
    text->AttachNode(kTextZ);
    m_text = WndHandle<RDWnd2DRichEditCL>(text);
    OnTap("NpcTalkText", &NpcTalk::RichEdit_OnLButtonUp);

    InitBkImages();
    // So that animated content is drawn anew.
    AddTimer(kRedrawTimer, kRedrawMs, [this](int) {
        // Both handles are asked anew at each tick, since a form can close while the window stays.
        if (RDWndBaseCL* shown = m_text.GetLive())
            shown->Invalidate();
        if (RDWndBaseCL* form = m_container.GetLive())
            form->Invalidate();
    });
}

void NpcTalk::InitBkImages()
{
    ReadImageIds("NpcTalkBkAroundImg", m_images.around, m_images.around.size());
    ReadImageIds("NpcTalkBKNoTaskImg", {&m_images.withoutQuests, 1}, 1);
    // This option holds two numbers, of which the first is used.
    ReadImageIds("NpcTalkBkTaskImg", {&m_images.withQuests, 1}, 2);
    ReadImageIds("NpcTalkBkNameBottomImg", {&m_images.namePlate, 1}, 1);
    ReadImageIds("NpcTalkBkTaskStatusImg", m_images.questStates, m_images.questStates.size());
}

void NpcTalk::ShowFramed(RDSize wanted, const std::vector<_TASK>& quests)
{
    // Comes before the layout, which reserves room for a portrait only if m_head is there.
    if (const DATA::Npc* npc = FindTemplate(m_npcGuid))
        ShowCharacter(*npc);

    m_quests = quests;
    // UpdateTaskList uses the state as an array index, so a state outside 1 to 3 must not get
    // through.
    std::erase_if(m_quests, [](const _TASK& quest) {
        return quest.name.empty() || quest.state < _TASK::kFinishable || quest.state > _TASK::kUnderWay;
    });
    // The layout makes a list only when there are quests, so the one from the last talk has to go
    // here.
    if (RDWndBaseCL* list = FindChildM("ListTask"))
        list->CloseM();
    RectifyCtrlPos(wanted);
}

void NpcTalk::ShowCharacter(const DATA::Npc& npc)
{
    if (npc.halfBody != 0)
        UpdateHeadImage(npc);
    // A name that exists as a picture takes precedence over the written one.
    if (npc.nameImage == 0)
        SetControlGbk(FindChild("NpcName"), GetOneLineName(npc));
    else if (RDWnd2DBaseCL* name = FindChild("NpcNameImage"))
        name->SetImageID(static_cast<uint32_t>(npc.nameImage));
}

/// Made anew for each talk, so that it never bears another character's caption.
void NpcTalk::UpdateHeadImage(const DATA::Npc& npc)
{
    constexpr int kPlateLeft = 25;
    constexpr int kPlateLift = 100;
    constexpr int kCaptionLift = 130;
    constexpr int kCaptionHeight = 30;

    // The new portrait starts where the last one stood. That matters when PlaceHead is told not to
    // move it.
    const RDPoint place = m_head.GetLive() ? m_head.GetLive()->GetPosM() : RDPoint{};
    RDWnd2DImageCL* head = AddPicture("HeadImage", this, static_cast<uint32_t>(npc.halfBody), place, kHeadZ);
    Stretch(*head, {kHeadSide, kHeadSide});
    m_head = WndHandle<RDWnd2DImageCL>(head);

    // If the size is unknown the plate counts as 0 by 0, and the caption is still placed.
    const RDSize plate = GUIAPI::GetImageSize(GetScreenCanvas(), m_images.namePlate).value_or(RDSize{});
    // Relative to the portrait: a plate 40 high lies at 326 - 40 - 100 = 186.
    AddPicture("HeadImageIcon", head, m_images.namePlate, {kPlateLeft, kHeadSide - plate.height - kPlateLift}, 2);

    const std::string_view subname = TextOf(npc.subname);
    // Takes the part before the first written line break, or the whole subname if it has none.
    const std::string caption(subname.substr(0, GbkFind(subname, "\\n")));
    if (caption.empty())
        return;
    // Reaches as far beyond the plate on the right as on the left, which puts both on one centre.
    // A plate 200 wide spans 25 to 225 and the label 0 to 250, so the middle is 125 for each.
    auto* label =
        new RDWnd2DEditCL("HeadImageEdit", head, 0, kHeadSide - kCaptionLift, plate.width + 2 * kPlateLeft,
                          kCaptionHeight, RDWnd2DEditCL::kCenterHorizontally | RDWnd2DEditCL::kCenterVertically);
    label->SetFontIDM("SIMLI18");
    label->SetTextColor(kCaptionColor);
    label->SetGbkText(caption);
    label->AttachNode(3);
}

void NpcTalk::RectifyCtrlPos(RDSize wanted)
{
    // The given size counts only if both sides are positive. Either layout sizes the window,
    // places portrait and list, and leaves the text to be placed here.
    const RDRect area = wanted.width > 0 && wanted.height > 0 ? LayOutGivenSize(wanted) : LayOutOwnSize();
    if (RDWnd2DRichEditCL* text = m_text.GetLive()) {
        text->SetPosM(area.left, area.top);
        text->SetSizeM(area.right - area.left, area.bottom - area.top);
    }
}

/// Answers the area of the text.
RDRect NpcTalk::LayOutGivenSize(RDSize wanted)
{
    constexpr int kHeadColumn = 333;
    constexpr int kListGap = 33;
    constexpr int kScreenMargin = 90;
    constexpr int kSplitInset = 8;

    const bool hasHead = m_head.GetLive();
    const bool hasList = !m_quests.empty();
    // The wanted size is that of the talk alone; the portrait's column and the list come on top.
    // 500 by 300 with both makes a window of 833 by 478.
    const RDSize size{wanted.width + (hasHead ? kHeadColumn : 0),
                      wanted.height + (hasList ? kListHeight + kListGap : 0)};
    // Has no picture of its own, as the frame is put together from the nine pieces set below.
    RDWnd2DImageCL* back = AddBackImage(0, size, kScreenMargin);
    const auto& around = m_images.around;
    back->SetAroundImage(around[0], around[1], around[2], around[3], around[4], around[5], around[6], around[7],
                         around[8]);

    // With a list the portrait stands on the dividing line, otherwise 60 above the lower edge.
    PlaceHead(hasList ? wanted.height : wanted.height - kHeadLift);
    if (hasList) {
        RDWnd2DImageCL* split = AddPicture("BackImageSplit", back, around[9], {kSplitInset, wanted.height}, 1);
        Stretch(*split, {size.width - 2 * kSplitInset, 4});
        split->SetImageDrawType(RDWnd2DImageCL::kDrawNothing);
        UpdateTaskList({kListLeft, wanted.height + 50}, {size.width - kListInset, kListHeight - 26});
    }
    // For a wanted size of 500 by 300 with portrait and list, the text is 279 high and runs from
    // 333 to 795 in the 833 wide window.
    const int height = wanted.height - (hasList ? 21 : 33);
    return hasHead ? RDRect::FromSize(kHeadColumn, 14, wanted.width - 38, height)
                   : RDRect::FromSize(15, 18, wanted.width - 50, height);
}

/// Answers the area of the text.
RDRect NpcTalk::LayOutOwnSize()
{
    constexpr RDSize kSizeWithList{1029, 401};
    constexpr RDSize kSizeWithoutList{1029, 333};
    constexpr int kHeadBottomWithList = 278;
    constexpr size_t kLongListRows = 3;
    constexpr int kLongListTop = 334;
    constexpr int kShortListTop = 324;
    constexpr int kLongListLift = 80;

    const bool hasList = !m_quests.empty();
    const RDSize size = hasList ? kSizeWithList : kSizeWithoutList;
    AddBackImage(hasList ? m_images.withQuests : m_images.withoutQuests, size, 0);
    // The portrait is taller than this, so it rises above the window: 278 - 326 puts its top at
    // -48 with a list, and 273 - 326 at -53 without.
    PlaceHead(hasList ? kHeadBottomWithList : size.height - kHeadLift);

    const bool isLong = m_quests.size() >= kLongListRows;
    // Has to follow AddBackImage, which sets the position that is moved here.
    if (isLong)
        SetPosM(m_nPosX, m_nPosY - kLongListLift);
    if (hasList)
        UpdateTaskList({kListLeft, isLong ? kLongListTop : kShortListTop}, {size.width - kListInset, kListHeight});

    // A control named "Content" in the layout decides the area of the text; the numbers below
    // serve when there is none.
    if (const RDWnd2DBaseCL* content = FindChild("Content")) {
        const RDPoint corner = content->GetPosM();
        return RDRect::FromSize(corner.x, corner.y, content->GetSizeM().width, content->GetSizeM().height);
    }
    const bool hasHead = m_head.GetLive();
    return RDRect::FromSize(hasHead ? kHeadSide : 20, hasList ? 20 : 14, size.width - (hasHead ? 402 : 50),
                            hasList ? 291 : size.height - 25);
}

/// Also gives the window that size, in the middle of the screen above the margin.
RDWnd2DImageCL* NpcTalk::AddBackImage(uint32_t imageId, RDSize size, int screenMargin)
{
    const RDSize screen = GetParentM()->GetSizeM();
    SetSizeM(size.width, size.height);
    // The margin is taken off before halving: on a screen 720 high, a window of 478 with a margin
    // of 90 lands at 76. A window larger than the screen starts at 0, which keeps its upper left
    // corner in view.
    SetPosM(std::max((screen.width - size.width) / 2, 0),
            std::max((screen.height - size.height - screenMargin) / 2, 0));

    RDWnd2DImageCL* back = AddPicture("BackImage", this, imageId, {}, kBackZ);
    Stretch(*back, size);
    return back;
}

void NpcTalk::PlaceHead(int bottom)
{
    RDWnd2DImageCL* head = m_head.GetLive();
    if (!head)
        return;
    if (LuaAux::GetLuaGlobal("NpcTalk_AutoCalcHeadImgPos", true)) {
        head->SetPosM(0, bottom - kHeadSide);
        // Covers just the part above the window's upper edge, which PtInWindowM cannot find by the
        // window's own size. For a bottom of 278 that is -48 to 0.
        m_headRect = RDRect::FromEdges(0, bottom - kHeadSide, kHeadSide, 0);
    } else {
        // The portrait stays where it is, and all of it takes part in the hit test.
        m_headRect = RDRect::FromSize(head->GetPosM().x, head->GetPosM().y, kHeadSide, kHeadSide);
    }
}

void NpcTalk::UpdateTaskList(RDPoint position, RDSize size)
{
    auto* list = new RDWndDlg("ListTask", this, 0, position.x, position.y);
    list->AddFlagsM(kWndClipChildren);
    list->SetSizeM(size.width, size.height);
    list->AttachNode(kTextZ);

    // Counts the rows shown, while `index` counts the quests. A quest whose state has no icon is
    // skipped without leaving a gap.
    int row = 0;
    for (size_t index = 0; index < m_quests.size(); ++index) {
        const _TASK& quest = m_quests[index];
        // ShowFramed has dropped other states, so this gives 0 to 2.
        const uint32_t icon = m_images.questStates[quest.state - _TASK::kFinishable];
        if (icon == 0)
            continue;
        const std::string number = std::to_string(row);
        const int y = kQuestRowHeight * row++;
        AddPicture("Image" + number, list, icon, {0, y}, 1);

        auto* button = new RDWnd2DButtonCL("Btn" + number, list, kQuestButtonImage, kQuestIconWidth, y);
        // The ids after the button's own are the state icons.
        for (int state = 0; state < RDWnd2DButtonCL::kStateCount; ++state)
            button->SetTexture(state, kQuestButtonImage);
        button->SetTextM(quest.name);
        // Estimates the width of the name at half the font's height per GBK byte, so a two-byte
        // character counts as a square. The offset is the way from centred to flush left: 10 bytes
        // at height 20 make 100, and (100 - 618) / 2 is -259.
        if (const IRDFont* font = button->GetFontM())
            button->SetTextOffset((static_cast<int>(quest.name.size()) * font->FontHeight / 2 - kQuestButtonWidth) / 2,
                                  0);
        // The position in m_quests, not the row, since the two differ once a quest is skipped.
        button->SetWndParam(static_cast<uint32_t>(index));
        button->SetOnLButtonUp(std::bind_front(&NpcTalk::ListBox_OnSelectChange, this));
        button->AttachNode();
    }
}

void NpcTalk::ListBox_OnSelectChange(EventDataD& event)
{
    // Runs before the window closes, as it reads the quest and the character from this window.
    if (const size_t index = event.m_pWnd->GetWndParam(); index < m_quests.size())
        OpenQuest(m_quests[index], m_npcGuid);
    CloseM();
}
