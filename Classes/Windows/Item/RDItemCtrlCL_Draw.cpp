// What an item cell looks like.
#include "Classes/Windows/Item/RDItemCtrlCL.h"

#include "Classes/App/GameStatus.h"
#include "Classes/DataMgr/GameItemData.h"
#include "Classes/DataMgr/ItemData.h"
#include "Classes/LuaCom/GameLuaAPI.h"
#include "Classes/Windows/Item/ItemCtrlCLFactoryCL.h"
#include "Foundation/Core/TickCount.h"
#include "Foundation/Resources/ConvertImageId.h"
#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "GameData/Tables/ItemConfig.h"
#include "GameData/Texts/MultiLanguageManager.h"
#include "QVGUI/Controls/DrawnParts.h"
#include "QVGUI/Core/CanvasTransform.h"
#include "QVGUI/Core/FontKeeper.h"

#include <numbers>

namespace {

constexpr uint32_t kDrawIntervalMs = 150;

constexpr uint32_t kBetterArrowImage = 1850400045;
constexpr uint32_t kBindMarkImage = 1853790037;
constexpr uint32_t kFirstCoolDownImage = 1850500037;
constexpr int kCoolDownFrames = 37;
// The corner marks keep their distance from the right edge in a cell of any size.
constexpr int kArrowFromRight = 22;
constexpr int kLevelFromRight = 9;
constexpr int kLevelTop = 3;
constexpr int kLockLine = 10;
// The outline that a label draws around its letters, which reaches above and below them.
constexpr int kLabelOutline = 2;
// Dark enough under the lock's word to read it over the brightest icon, light enough to leave the icon seen.
constexpr RDColor kLabelShade = 0xA0000000;
// Frames 0 to 34 are drawn, so the picture goes before the cool-down ends: 94 * 37 / 100 is 34 and
// still shown, 95 * 37 / 100 is 35 and hidden.
constexpr int kShownCoolDownFrames = 35;

constexpr int kTextInStall = 43;
constexpr int kTextSoldOut = 44;
constexpr int kLabelColorIndex = 8;
constexpr int kCountColorIndex = 12;
constexpr int kWornColorIndex = 2;
constexpr RDColor kBreakingColor = 0x00FF0000;

constexpr int kUncounted = 65535;
// Must divide 255, because DrawShinItem turns round on exactly 0 and exactly 255. A step of 4
// would pass 255 without meeting it.
constexpr int kWarningAlphaStep = 5;
constexpr float kBindMarkScale = 0.6f;

// Pictures arrive in any order, so every part has its layer.
enum Layer : int {
    kLayerBack = -2,
    kLayerQualityBack = -1,
    kLayerIcon = 1,
    kLayerMark = 2,
    kLayerEffect = 3,
    kLayerFront = 4,
    kLayerCoolDown = 100,
    // The lock's shade and the words lie above the cool-down, so they can be read while it runs.
    // The shade is one layer below the lock's word that it backs.
    kLayerLockShade = 999,
    kLayerLockText = 1000,
    kLayerLabel = 1001,
};

// Sturdy items are judged by a tenth of their maximum, the others by a fixed rest. With a maximum
// of 10000 the limit is 1000 and 999 is about to break, but 1000 is not; with a maximum of 8000,
// 1000 already is.
bool IsAboutToBreak(const EquimentDurabilityNotice& item)
{
    constexpr int kSturdy = 8000;
    constexpr int kLastDurability = 1000;
    return item.maxDurability > kSturdy ? item.durability < item.maxDurability / 10
                                        : item.durability <= kLastDurability;
}

/// Small text over the icon, outlined so that it can be read on any.
Engine::Node* DrawLabel(ICanvas* canvas, Engine::Node* cell, RDPoint at, std::string_view text, int colorIndex, int tag,
                        int layer)
{
    // The canvas is shared with whatever is drawn next, so its glow settings are saved here and
    // put back after the text.
    const bool glowed = canvas->GetUseTextGrow();
    const RDColor glow = canvas->GetGrowColor();
    canvas->SetUseTextGrow(true);
    canvas->SetGrowColor(GameStatus::GetInstance()->m_glowColor);
    Engine::Node* label = canvas->TextOut(at.x, at.y, text, RDColor::COLORTABLE[colorIndex], cell, tag);
    SetPartZOrder(label, layer);
    canvas->SetGrowColor(glow);
    canvas->SetUseTextGrow(glowed);
    return label;
}

/// A label that spans the cell: centred, at most 6 pixels in, and in the small font when the cell's own is too wide
/// for it, so that no word of it reaches the cell's frame.
Engine::Node* DrawFittedLabel(ICanvas* canvas, Engine::Node* cell, int cellWidth, int y, const std::string& text,
                              int tag, int layer)
{
    constexpr char kSmallFont[] = "small";
    constexpr int kFrame = 3;
    const FontKeeper keeper(canvas);
    const std::string shown = StringHelper::convertGBKToUTF8(text, true);
    int width = canvas->GetStrWidth(shown);
    if (width > cellWidth - 2 * kFrame) {
        canvas->SetCurFont(kSmallFont);
        width = canvas->GetStrWidth(shown);
    }
    // In a cell 60 wide, a text of 40 would start at 10 and is held at 6. One that is still 64
    // wide in the small font would start at -2 and is held at 0.
    return DrawLabel(canvas, cell, {std::clamp((cellWidth - width) / 2, 0, 6), y}, text, kLabelColorIndex, tag, layer);
}

}  // namespace

// The first draw passes at once because no tick is stored yet. A refused turn leaves the stored
// tick alone, so frequent calls cannot push the next draw away.
bool RDItemCtrlCL::TakeDrawTurn()
{
    const uint32_t now = RDGetTickCount();
    if (m_lastDrawTick && now - *m_lastDrawTick < kDrawIntervalMs)
        return false;
    m_lastDrawTick = now;
    return true;
}

void RDItemCtrlCL::HideCellParts()
{
    for (const auto& part : GetNode()->GetChildren()) {
        const int tag = part->GetTag();
        // The test is a range, so a new part needs a tag between kTagBack and kTagStallMark to be
        // hidden here. The cool-down is left out because UpdateCoolDown shows it on its own timer,
        // and hiding it at each draw would make it flicker.
        if (tag >= kTagBack && tag <= kTagStallMark && tag != kTagCoolDown)
            part->SetVisible(false);
    }
}

bool RDItemCtrlCL::DrawM(ICanvas* canvas)
{
    // The parts are nodes that stay under the cell, so a skipped turn leaves the last picture
    // standing.
    if (!TakeDrawTurn())
        return true;
    // Comes before the drawing, as a handler may replace the model. The model is fetched again
    // below, so the new one is drawn in the same turn.
    AnnounceChange();
    OpenRequestedTip();

    HideCellParts();
    if (m_nBigIconType != 0)
        DrawBigItem(canvas);
    else if (const ItemGUIData* model = GetItemData())
        DrawModel(canvas, *model);
    return RDWnd2DImageCL::DrawM(canvas);
}

void RDItemCtrlCL::DrawPart(ICanvas* canvas, int64_t image, int tag, int zOrder, std::optional<RDSize> size,
                            RDColor color)
{
    // A picture that cannot be had yet is left out. HideCellParts has hidden the old one already,
    // and the next draw turn tries again.
    const auto texture = LoadedTexture(canvas, image);
    if (!texture)
        return;
    // A part larger than a cell of a tight grid, such as the warehouse's, would reach under its neighbours, which
    // would then hide its right and lower edges: it shrinks to the cell.
    const RDSize cell = GetSizeM();
    // In a cell of 60 by 60, a texture of 64 by 50 is too wide and is fitted to the cell, while
    // one of 50 by 50 keeps its scale of 1. A size given by the caller is taken as it is.
    if (!size && (texture->GetWidth() > cell.width || texture->GetHeight() > cell.height))
        size = cell;
    const CanvasTransform placed(canvas, MiddleOf(*texture), size ? ScaleToFit(*texture, *size) : Engine::Vec2{1, 1});
    const RDPoint middle{m_nXOffset + m_nWidth / 2, m_nYOffset + m_nHeight / 2};
    SetPartZOrder(canvas->Draw(middle.x, middle.y, texture, color, tag, GetNode()), zOrder);
}

void RDItemCtrlCL::DrawBigItem(ICanvas* canvas)
{
    const auto texture = LoadedTexture(canvas, m_nBigIconImage);
    if (!texture)
        return;
    const CanvasTransform transform(canvas, m_bDrawCenter ? MiddleOf(*texture) : Engine::Vec2(),
                                    {m_fImageScaleX, m_fImageScaleY}, m_fBaseAngle * std::numbers::pi_v<float> / 180);
    // The offsets count from the same origin as the cell's position, while the node draws from the
    // cell's corner. An offset of 100 in a cell at 80 therefore becomes 20.
    const RDPoint at = m_ptBigIconInnerOffset + m_ptBigIconOffset - GetPosM();
    canvas->Draw(at.x, at.y, texture, kOpaqueWhite, kTagBigIcon, GetNode());
    // Drawn while the transform is still in force, so that the tint covers the picture exactly.
    DrawShinItem(canvas, m_nBigIconImage, at);
}

void RDItemCtrlCL::DrawModel(ICanvas* canvas, const ItemGUIData& model)
{
    if (!model.m_bFilled) {
        DrawItemBack(canvas, 0);
        DrawPart(canvas, kEmptySlotImage, kTagEmptySlot, kLayerIcon);
        DrawOverlays(canvas);
        return;
    }
    const DATA::Item* config = GetItemConfig();
    int64_t qualityFrame = 0;
    int64_t qualityBack = 0;
    // Without an item template, as for a skill, both numbers stay 0 and no quality parts are
    // drawn.
    if (config)
        ItemCtrlCLFactoryCL::Instance()->GetQualityColor(config->color, qualityFrame, qualityBack);

    // The switch for the quality background leaves the quality frame alone.
    DrawItemBack(canvas, m_showQualityBack ? qualityBack : 0);
    DrawQualityFrame(canvas, qualityFrame);
    DrawIcon(canvas, model);
    DrawOverlays(canvas);
    // DrawItemTexts uses the template without testing it, so it may be called only from inside
    // this condition.
    if (config) {
        DrawItemTexts(canvas, model);
        DrawItemMarks(canvas, model);
    }
}

void RDItemCtrlCL::DrawItemBack(ICanvas* canvas, int64_t extraImage)
{
    DrawPart(canvas, m_nBackImage, kTagBack, kLayerBack);
    DrawPart(canvas, extraImage, kTagQualityBack, kLayerQualityBack);
}

void RDItemCtrlCL::DrawQualityFrame(ICanvas* canvas, int64_t image)
{
    constexpr int kOverhang = 2;
    // Normally the frame is stretched to the cell. With the scripts' option it keeps its own size
    // and starts 2 pixels outside the top left corner. This branch draws without DrawPart, so it
    // has to test for 0 itself.
    if (!m_UseFixItemImageRect)
        DrawPart(canvas, image, kTagQualityFrame, kLayerIcon, GetSizeM(), m_dwImageColor);
    else if (image != 0)
        SetPartZOrder(canvas->Draw(-kOverhang, -kOverhang, image, m_dwImageColor, kTagQualityFrame, GetNode()),
                      kLayerIcon);
}

RDSize RDItemCtrlCL::GetIconDrawSize() const
{
    // One missing side is enough to fall back to the cell's size, so an icon is not scaled to
    // nothing.
    return m_IconSize.width > 0 && m_IconSize.height > 0 ? m_IconSize : GetSizeM();
}

void RDItemCtrlCL::DrawIcon(ICanvas* canvas, const ItemGUIData& model)
{
    if (model.m_nIconID == 0)
        return;
    const uint32_t wanted = ConvertImageId::GetSkillIconImageID(model.m_nIconID);
    const uint32_t image = canvas->IsTextureExist(wanted) ? wanted : kUnknownIconImage;
    const bool isSkill = model.m_nKind == kItemDataSkill;
    // An item that is used up or locked is dimmed. Skills are exempt, so their count of 0 does not
    // matter.
    const bool dimmed = !isSkill && (model.m_nCount == 0 || model.m_bLocked);
    DrawPart(canvas, image, isSkill ? kTagSkillIcon : kTagItemIcon, kLayerIcon, GetIconDrawSize(),
             dimmed ? kDimmed : RDColor(kOpaqueWhite));

    const RDPoint middle{m_nXOffset + m_nWidth / 2, m_nYOffset + m_nHeight / 2};
    // The wear tint is left off dimmed and grey icons, which it would colour again. It needs the
    // same middle and scale as the icon below it.
    if (const auto icon = LoadedTexture(canvas, image); icon && !isSkill && !dimmed && !m_bGrayImage) {
        const CanvasTransform overIcon(canvas, MiddleOf(*icon), ScaleToFit(*icon, GetIconDrawSize()));
        DrawShinItem(canvas, image, middle);
    }
    // The effect has its own scale and does not depend on the icon's state; skills and dimmed
    // items show it too.
    if (const auto effect = LoadedTexture(canvas, m_nEffectImage)) {
        const CanvasTransform scaled(canvas, MiddleOf(*effect), {m_fEffectScale, m_fEffectScale});
        SetPartZOrder(canvas->Draw(middle.x, middle.y, m_nEffectImage, kTagEffect, GetNode()), kLayerEffect);
    }
}

/// Makes equipment that is about to break pulse, by drawing its image again in a tint.
void RDItemCtrlCL::DrawShinItem(ICanvas* canvas, int64_t image, RDPoint at)
{
    const ItemGUIData* model = GetItemData();
    const auto& wornOut = GameItemData::GetInstance()->GetBrokenEquimentList();
    // The item is found by its guid in the store's list of worn equipment. A cell without a model,
    // or an item that is not on the list, gets no tint.
    const auto item =
        model ? std::ranges::find(wornOut, model->m_nGUID, &EquimentDurabilityNotice::guid) : wornOut.end();
    if (item == wornOut.end())
        return;
    const RDColor tint = IsAboutToBreak(*item) ? kBreakingColor : RDColor::COLORTABLE[kWornColorIndex];
    SetPartZOrder(canvas->Draw(at.x, at.y, image, tint.WithAlpha(m_warningAlpha), kTagDurability, GetNode()),
                  kLayerIcon);

    // The strength moves one step per draw, from 0 to 255 and back. At 150 ms or more between
    // draws, the 51 steps of one way take at least 7.65 seconds. After 255 is reached the next
    // draw still uses it, and the one after that shows 250.
    m_warningAlpha += m_warningRising ? kWarningAlphaStep : -kWarningAlphaStep;
    if (m_warningAlpha == 0 || m_warningAlpha == UINT8_MAX)
        m_warningRising = !m_warningRising;
}

void RDItemCtrlCL::DrawItemTexts(ICanvas* canvas, const ItemGUIData& model)
{
    Engine::Node* cell = GetNode();

    // An item on the stall is locked for being there: its mark says both, on the lock's line and within the cell,
    // and leaves the rest of the cell to the icon and the count.
    const bool stallMark = m_itemType == kStallSlot && m_inStall;
    if (model.m_bLocked && !stallMark)
        DrawLockLabel(canvas, model);
    const bool onStall = model.GetItemPos() == kItemPosOwnStall || model.GetItemPos() == kItemPosOtherStall;
    // On either stall, a count of 0 and a lock both read as sold out.
    if (onStall && (model.m_nCount == 0 || model.m_bLocked))
        DrawFittedLabel(canvas, cell, m_nWidth, LabelLine(canvas, model), GbkText(kTextSoldOut), kTagStatusText,
                        kLayerLockText);
    if (stallMark)
        DrawFittedLabel(canvas, cell, m_nWidth, LabelLine(canvas, model), GbkText(kTextInStall), kTagStallMark,
                        kLayerLabel);

    // The count is left out for items that do not stack, for 0 and for 65535.
    if (GetItemConfig()->stack > 1 && m_bShowItemCount && model.m_nCount != 0 && model.m_nCount != kUncounted) {
        constexpr int kDigitWidth = 9;
        const std::string count = Format("%d", model.m_nCount);
        // Aligned to the right by reckoning 9 pixels a digit: in a cell of 60 by 60, "25" starts
        // at 60 - 6 - 18 = 36, 40 from the top.
        const RDPoint at{m_nWidth - 6 - kDigitWidth * static_cast<int>(count.size()), m_nHeight - 20};
        DrawLabel(canvas, cell, at, count, kCountColorIndex, kTagCount, kLayerMark);
    }
}

/// The line of the words across the cell: the lock's, or below the refine level that holds the top right corner, so
/// that neither is drawn over the other.
int RDItemCtrlCL::LabelLine(ICanvas* canvas, const ItemGUIData& model) const
{
    if (ShownRefineLevel(model) == 0)
        return kLockLine;
    // With a text height of 14 the line is 3 + 14 + 4 = 21. The height is that of the canvas's
    // current font, so this must be asked before DrawFittedLabel changes to the small one.
    return std::max(kLockLine, kLevelTop + canvas->GetTextHeight() + 2 * kLabelOutline);
}

/// The lock's word on the labels' line, centred within the frame, on a shade.
void RDItemCtrlCL::DrawLockLabel(ICanvas* canvas, const ItemGUIData& model)
{
    constexpr int kFrame = 3;
    const int y = LabelLine(canvas, model);
    // The label is drawn before its shade because the shade takes its height from it. The layers,
    // not the order of the calls, put the shade underneath.
    const Engine::Node* label =
        DrawFittedLabel(canvas, GetNode(), m_nWidth, y, GbkWording("锁定"), kTagLockText, kLayerLockText);
    if (!label)
        return;
    const int top = y - kLabelOutline;
    const int bottom = top + static_cast<int>(label->GetContentSize().height * label->GetScale().y);
    // For a line at 10 and a label 24 high, the shade runs from 8 to 32. In a low cell it ends 3
    // pixels above the lower edge instead of covering the frame.
    SetPartZOrder(canvas->FillRect(kFrame, top, m_nWidth - kFrame, std::min(bottom, m_nHeight - kFrame), kLabelShade,
                                   GetNode(), kTagLockShade),
                  kLayerLockShade);
}

int RDItemCtrlCL::ShownRefineLevel(const ItemGUIData& model) const
{
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(model.m_nGUID);
    const DATA::Item* config = GetItemConfig();
    // LabelLine and DrawItemMarks both ask here, so the room kept for the level matches what is
    // drawn. An item known by its template alone has no record and counts as 0.
    return record && config && config->canRefine ? ItemData::Of(*record).refineLevel : 0;
}

void RDItemCtrlCL::DrawItemMarks(ICanvas* canvas, const ItemGUIData& model)
{
    const Proto::ITEM_INFO* record = GameItemData::GetInstance()->GetItemInfoByID(model.m_nGUID);
    if (!record)
        return;
    const auto drawAtFoot = [&](uint32_t image, int x, int drop, float scale, int tag) {
        if (const auto mark = LoadedTexture(canvas, image)) {
            const CanvasTransform scaled(canvas, {}, {scale, scale});
            // The texture's full height is taken off even when the mark is drawn smaller, and the
            // drop corrects for that. A binding mark 30 high in a cell of 60 starts at 60 - 30 + 6
            // = 36 and, at scale 0.6, is 18 high.
            const int y = m_nHeight - mark->GetHeight() + drop;
            SetPartZOrder(canvas->Draw(x, y, mark, kOpaqueWhite, tag, GetNode()), kLayerMark);
        }
    };
    if (m_bShowQualityArrow && GameLuaAPI::CompareBetter(model.m_nGUID))
        drawAtFoot(kBetterArrowImage, m_nWidth - kArrowFromRight, -3, 1, kTagBetterArrow);
    // Both the scripts' option for all cells and the cell's own flag must allow the mark.
    if (m_ShowBindImage && m_bShowLockImage && record->bindState != 0)
        drawAtFoot(kBindMarkImage, 2, 6, kBindMarkScale, kTagBindMark);

    if (const int level = ShownRefineLevel(model); level > 0) {
        const std::string text = Format("+%d", level);
        // Aligned to the right by the measured width: in a cell 60 wide, a text of 16 starts at 60
        // - 9 - 16 = 35.
        DrawLabel(canvas, GetNode(), {m_nWidth - kLevelFromRight - canvas->GetStrWidth(text), kLevelTop}, text,
                  kLabelColorIndex, kTagLevel, kLayerLabel);
    }
}

void RDItemCtrlCL::DrawOverlays(ICanvas* canvas)
{
    // Empty slots get these overlays as well, so a cell without an item can still show that it is
    // selected.
    if (const auto front = LoadedTexture(canvas, m_nDrawPostImage)) {
        const CanvasTransform fitted(canvas, {}, ScaleToFit(*front, GetSizeM()));
        SetPartZOrder(canvas->Draw(m_ptDrawPostOffset.x, m_ptDrawPostOffset.y, m_nDrawPostImage, kTagFront, GetNode()),
                      kLayerFront);
    }
    if ((m_bPointerIn || m_selected) && m_bDrawSelectImage)
        DrawPart(canvas, m_nHighlightImage, kTagHighlight, kLayerIcon, GetSizeM());
}

void RDItemCtrlCL::UpdateCoolDown()
{
    ItemGUIData* model = GetItemData();
    // The timer runs on for cells that show a big icon, are empty or have the cool-down switched
    // off, so each of these must hide the part here. A length of 0 is caught below, before the
    // division.
    const bool shown = model && model->m_bFilled && m_nBigIconType == 0 && m_bCDEnable;
    if (!shown || !model->m_bCooling || model->m_nCDLength == 0) {
        HidePart(kTagCoolDown);
        return;
    }
    const uint64_t elapsed = RDGetTickCount() - model->m_dwCDStart;
    // The product is reckoned in 64 bits; in 32 bits it would overflow after about twelve hours of
    // elapsed milliseconds.
    const uint64_t percent = elapsed * 100 / static_cast<uint32_t>(model->m_nCDLength);
    // Ends the cool-down in the model itself, so the following ticks leave through the branch
    // above. In this tick the frame is 37 or more, which hides the part as well.
    if (percent >= 100)
        model->m_bCooling = false;

    // Halfway through, 50 * 37 / 100 gives frame 18.
    const uint64_t frame = percent * kCoolDownFrames / 100;
    // Drawn on the screen's canvas because the timer calls this outside DrawM, where no canvas is
    // handed in.
    if (frame < kShownCoolDownFrames)
        DrawPart(GetScreenCanvas(), kFirstCoolDownImage + frame, kTagCoolDown, kLayerCoolDown, GetCoolDownSize());
    else
        HidePart(kTagCoolDown);
}
