// How the rich edit makes, places and drops its items.
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

#include "Foundation/Drawing/ICanvas.h"
#include "Foundation/Resources/PackFormat.h"
#include "Foundation/Text/Format.h"
#include "QVGUI/RichText/AutoColorTextItem.h"
#include "QVGUI/RichText/BubbleItem.h"
#include "QVGUI/RichText/ButtonItem.h"
#include "QVGUI/RichText/EmbeddedWindowItem.h"
#include "QVGUI/RichText/ImageItem.h"

namespace {

// Once a group holds this many nodes, AttachItemNode opens the next one.
constexpr size_t kNodesPerGroup = 64;

// The indent shifts only the bubble's place; the padding is added to the font height to give the
// bubble's height.
constexpr int kBubbleIndent = 20;
constexpr int kBubblePadding = 5;
// Stands in for the measured text width, so each voice bubble is equally wide however long its
// text is.
constexpr int kVoiceBubbleWidth = 80;
constexpr RDPoint kVoiceTextOffset{50, 2};
constexpr RDPoint kBubbleTextOffset{20, 2};

// A smaller picture still takes up a square of this side, so the text beside it keeps its
// distance.
constexpr int kSmallestBigImage = 70;
constexpr int kBigImageMargin = 20;

// Empty both without a canvas and for an unknown image. AddImage and AddBigImage then add nothing,
// while AddButtonItem carries on with a size of zero.
std::optional<RDSize> FindImageSize(const ICanvas* canvas, int64_t imageId)
{
    const TextureHashInfo* record = canvas ? canvas->GetTextrueHashInfo(imageId) : nullptr;
    return record ? std::optional(RDSize{record->originalWidth, record->originalHeight}) : std::nullopt;
}

/// Centres a button's caption, and answers the size that holds both. Without `byWidth` the caption starts at the
/// middle.
RDSize FitCaption(ButtonItem::Look& look, RDSize caption, bool byWidth)
{
    const RDSize size{std::max(look.size.width, caption.width), std::max(look.size.height, caption.height)};
    // A caption of 30x12 on a button of 60x20 starts at (15, 4), or at (30, 4) without `byWidth`.
    // A caption larger than the button enlarges the answered size only; look.size stays as it was.
    look.textOffset = {(size.width - (byWidth ? caption.width : 0)) / 2, (size.height - caption.height) / 2};
    return size;
}

/// Text that only reads, with no link of its own.
bool IsPlainText(const TextItem& item)
{
    // Such text may be cut or carried to the next line to keep punctuation beside a link; a link's
    // own text never counts.
    return item.GetType() == kRichText && !item.HasUnderline() && item.GetDataType() == kLinkNone;
}

/// The opening quotes and brackets that end a GBK text. They lie below the range of trail bytes, so a byte of
/// them is never the second half of a character.
size_t CountOpeningTail(std::string_view text)
{
    // For `He said ("` the last other character is the space at 7, so 10 - 7 - 1 = 2. A text of
    // nothing but openers counts whole, and an empty one gives 0.
    const size_t kept = text.find_last_not_of("\"'(");
    return kept == std::string_view::npos ? text.size() : text.size() - kept - 1;
}

/// Punctuation that closes what stands before it, and so never starts a line.
bool StartsWithClosing(std::string_view text)
{
    return !text.empty() && std::string_view("\"')]!?.,;:").find(text.front()) != std::string_view::npos;
}

}  // namespace

// The one way into m_items for items of every kind. The list owns the item, so the pointer handed
// back is good only until the item is dropped. It neither moves the write position nor aligns the
// line; callers do that as they need.
template <class Item>
Item* RDWnd2DRichEditCL::Adopt(std::unique_ptr<Item> item, RDPoint position, RDSize size, RichItemParam param)
{
    // Both the pointer and the reference are taken before the item is moved into the list. They
    // stay valid, because only the owning pointer moves, not the object.
    Item* adopted = item.get();
    RichEditRenderItem& base = *item;
    base.Place(position, m_curLine);
    base.m_width = size.width;
    base.m_height = size.height;
    base.m_param = std::move(param);
    // Pieces of one wrapped text arrive with a shared id, which must survive; any other item gets
    // a fresh one here.
    if (base.m_id == 0)
        base.m_id = ++s_IDCount;
    // A text item keeps the type its caller chose, which may differ from kRichText. The other
    // kinds are simply what their class says.
    if (base.GetType() != kRichText)
        base.m_itemType = base.GetType();
    AttachItemNode(base.GetNode());
    m_items.push_back(std::move(item));
    Invalidate();
    return adopted;
}

/// The items' nodes hang in small groups, so that dropping the oldest does not shift all the others.
void RDWnd2DRichEditCL::AttachItemNode(Engine::Node* node)
{
    // A group that has been taken off its parent is not used again, as nodes hung in it would no
    // longer be part of the control's tree.
    if (!m_itemGroup || !m_itemGroup->GetParent() || m_itemGroup->GetChildren().size() >= kNodesPerGroup) {
        m_itemGroup = Engine::MakeRef<Engine::Node>();
        m_pNode->AddChild(m_itemGroup);
    }
    m_itemGroup->AddChild(node);
}

// Call it after Adopt, so that TidyHeight counts the new item when it sets the line's height.
void RDWnd2DRichEditCL::Advance(int width)
{
    m_write.x += width + kItemGap;
    TidyHeight();
}

int RDWnd2DRichEditCL::StartX(int width) const
{
    // Centring ignores the write position: an item of 60 in a box of 200 starts at 70, whatever
    // already stands on the line.
    return FlagsMask(kRichEditCenterItems) ? (m_contentSize.width - width) / 2 : m_write.x;
}

void RDWnd2DRichEditCL::AddString(std::string_view text)
{
    // The pieces are adopted without a gap, since AddWrapped moves the write position by exactly
    // the width of each.
    AddWrapped(text, [this](std::string_view piece, RDSize size, int id) {
        AddString(piece, m_write.x, m_write.y, size.width, size.height, id, m_curColor, m_selectFlag, kRichText, {});
    });
}

void RDWnd2DRichEditCL::AddDelLineStrItem(std::string_view text, int itemType, RichItemParam param, RDColor color)
{
    AddWrapped(text, [&](std::string_view piece, RDSize size, int id) {
        auto item = MakeText(piece, color, {});
        item->m_id = id;
        item->m_itemType = itemType;
        item->m_dataType = kLinkStruckOut;
        // Only the first piece carries the param; the exchange leaves an empty one for the pieces
        // on later lines.
        Adopt(std::move(item), m_write, size, std::exchange(param, {}));
        TidyHeight();
    });
}

// Cuts the text into one piece per line and hands each to `addPiece`, which must add it at m_write
// but leave m_write.x alone, as that is moved here. Whatever is left when m_curLine reaches
// m_inputLineLimit is dropped.
void RDWnd2DRichEditCL::AddWrapped(std::string_view text, const PieceAdder& addPiece)
{
    const IRDFont* font = GetCurFont();
    // A box narrower than one character could never take a piece, so nothing is begun.
    if (text.empty() || !font || m_contentSize.width < std::max(font->FontWidth, 1))
        return;
    TrimIfFull();
    // All pieces share this id, so they can still be told to be one text.
    const int id = ++s_IDCount;
    std::string piece, rest(text);
    // freshLine is false on the first round only, when other items may already stand on the line
    // and a new line could offer more room.
    for (bool freshLine = false; m_curLine < m_inputLineLimit; freshLine = true) {
        const int room = m_contentSize.width - m_write.x;
        // Marked text becomes a single piece even if it is wider than the room, so that the whole
        // link is one item. Otherwise the cut is by words if both the font and the control wrap,
        // and by characters if not.
        if (m_linkMark.pending)
            piece = std::exchange(rest, {});
        else if (font->WordWrap && m_wraps)
            RDCutWords(font, rest, room, freshLine || m_write.x <= m_leftBorder, piece, rest);
        else
            RDCutString(font, rest, room, piece, rest);

        // The text would start the next line with closing punctuation, so the item before it goes
        // down first. The round is then repeated with the same text, now behind that item on the
        // new line.
        if (piece.empty() && !freshLine && StartsWithClosing(rest) && CarryLastWordDown())
            continue;
        if (!piece.empty()) {
            const RDSize size = Measure(piece);
            addPiece(piece, size, id);
            m_write.x += size.width;
        } else if (freshLine) {
            return;  // no later line has more room
        } else {
            // Nothing fitted, so the line counts as full. ChangeLine records this as the line's
            // end, which SetLineRightAlign later measures from.
            m_write.x = m_contentSize.width;
        }
        // Without wrapping, only the first piece is kept and the rest of the text is dropped.
        if (rest.empty() || !m_wraps)
            return;
        ChangeLine();
        if (m_curLine < m_inputLineLimit)
            TrimIfFull();
    }
}

// Makes the item but does not add it; ids, types and links are left to the caller. With no auto
// colours given, it is a plain text item.
std::unique_ptr<TextItem> RDWnd2DRichEditCL::MakeText(std::string_view text, RDColor color,
                                                      std::span<const int> autoColors)
{
    std::unique_ptr<TextItem> item;
    if (autoColors.empty()) {
        item = std::make_unique<TextItem>(*this, std::string(text), color);
    } else {
        auto cycling = std::make_unique<AutoColorTextItem>(*this, std::string(text), color);
        cycling->SetColorIndex(autoColors);
        item = std::move(cycling);
    }
    item->SetBackColor(m_textBackColor);
    // The exchange uses the mark up, so just the next text made is underlined.
    item->SetUnderline(std::exchange(m_linkMark.pending, false));
    return item;
}

// Adds one piece exactly where it is told, without wrapping and without moving m_write. Callers
// that go on writing behind it must move m_write.x themselves.
TextItem* RDWnd2DRichEditCL::AddString(std::string_view text, int x, int y, int width, int height, int id,
                                       RDColor color, bool selectable, int itemType, RichItemParam param)
{
    auto item = MakeText(text, color, m_autoColors);
    item->m_id = id;
    item->m_itemType = itemType;
    item->m_selectable = selectable;
    // An underline means that MakeText has just used up a link mark. The marked link then
    // overrides the colour and the param that were passed in.
    if (item->HasUnderline()) {
        item->m_clickable = true;
        item->m_dataType = kLinkUI;
        item->SetColor(RDColor::COLORTABLE[RDColor::kSkyBlue]);
        item->SetCurClickSelect(true);
        param = TakeMarkedLink();
    }
    TextItem* added = Adopt(std::move(item), {x, y}, {width, height}, std::move(param));
    TidyHeight();
    return added;
}

// An item id goes before a map name, and only the target that is used gets cleared; with both set,
// the map name waits for the next marked link. With neither, the link has no params.
RichEditScripData RDWnd2DRichEditCL::TakeMarkedLink()
{
    RichEditScripData link;
    if (m_linkMark.itemId > 0) {
        link.params = {{"WND", "SHOWITEMSTATUS"}, {"PARAM", std::to_string(m_linkMark.itemId)}};
        m_linkMark.itemId = 0;
    } else if (!m_linkMark.mapName.empty()) {
        // A map name of Town with the cell (12, 34) gives "Town 12 34".
        const std::string target = Format("%s %d %d", m_linkMark.mapName, m_linkMark.cell.x, m_linkMark.cell.y);
        link.params = {{"WND", "AUTOPATH"}, {"PARAM", target}};
        m_linkMark.mapName.clear();
    }
    return link;
}

TextItem* RDWnd2DRichEditCL::AddLinkStrItem(std::string_view text, int itemType, RichItemParam param, RDColor color,
                                            uint32_t dataType, std::span<const int> autoColors)
{
    return AddLink(text, itemType, std::move(param), color, dataType, autoColors);
}

// A link is one item and is never split over lines. It is measured first, because MakeRoomForLink
// may start a new line, and m_write must be read only after that.
TextItem* RDWnd2DRichEditCL::AddLink(std::string_view text, int itemType, RichItemParam param, RDColor color,
                                     uint32_t dataType, std::span<const int> autoColors)
{
    if (text.empty())
        return nullptr;
    const RDSize size = Measure(text);
    MakeRoomForLink(size.width);
    auto item = MakeText(text, color, autoColors);
    // Chained assignment: both flags end up true.
    item->m_selectable = item->m_clickable = true;
    item->m_itemType = itemType;
    item->m_dataType = dataType;
    TextItem* added = Adopt(std::move(item), {StartX(size.width), m_write.y}, size, std::move(param));
    Advance(size.width);
    return added;
}

ImageItem* RDWnd2DRichEditCL::AddImage(uint32_t imageId, RichItemParam param, bool clickable, float scale, int offsetX,
                                       int offsetY)
{
    const auto natural = FindImageSize(GetScreenCanvas(), imageId);
    // Nothing has changed yet at this point, so an unknown image leaves the line as it was.
    if (!natural)
        return nullptr;
    MakeRoom(natural->width);
    auto item = std::make_unique<ImageItem>(*this, imageId, scale, RDPoint{offsetX, offsetY});
    item->m_selectable = m_imagesSelectable;
    item->m_clickable = clickable;
    // The casts drop the fraction: a width of 33 at scale 0.5 becomes 16.
    const RDSize size{static_cast<int>(natural->width * scale), static_cast<int>(natural->height * scale)};
    ImageItem* added = Adopt(std::move(item), m_write, size, std::move(param));
    Advance(size.width);
    return added;
}

ButtonItem* RDWnd2DRichEditCL::AddButtonItem(std::string_view text, RichItemParam param, int64_t imageId, int imageX,
                                             int imageY, int width, int height)
{
    ButtonItem::Look look{.text = std::string(text),
                          .textColor = m_LinkColor[kPositionLinkColor],
                          .imageId = imageId,
                          .imageOffset = {imageX, imageY},
                          .size = {width, height}};
    // Only when both sides are zero does the image set the size. Without an image record the size
    // stays zero, and the caption alone decides how large the button is.
    if (look.size == RDSize{})
        look.size = FindImageSize(GetScreenCanvas(), imageId).value_or(RDSize{});
    // Must come before the look is moved into the item below, as it reads the caption and sets its
    // offset.
    const RDSize size = FitCaption(look, Measure(look.text), true);
    MakeRoom(size.width);
    auto item = std::make_unique<ButtonItem>(*this, std::move(look));
    item->m_selectable = item->m_clickable = true;
    ButtonItem* added = Adopt(std::move(item), {StartX(size.width), m_write.y}, size, std::move(param));
    Advance(size.width);
    return added;
}

// Placed relative to the write position, which does not move, so what follows is written as if the
// button were not there. It starts no new line, however wide it is.
ButtonItem* RDWnd2DRichEditCL::AddButton(std::string_view text, int x, int y, int width, int height,
                                         std::function<void(ButtonItem*)> onClick, int64_t imageId)
{
    TrimIfFull();
    ButtonItem::Look look{.text = std::string(text),
                          .textColor = m_LinkColor[kPositionLinkColor],
                          .imageId = imageId,
                          .size = {width, height}};
    // The caption is centred by its width only if the control centres its items; otherwise it
    // starts at the button's middle.
    const RDSize size = FitCaption(look, Measure(look.text), FlagsMask(kRichEditCenterItems));
    auto item = std::make_unique<ButtonItem>(*this, std::move(look), std::move(onClick));
    item->m_selectable = true;
    return Adopt(std::move(item), m_write + RDPoint{x, y}, size, {});
}

// Starts no new line when the bubble is too wide for the rest of this one. A bubble without voice
// drops `voiceParam`.
BubbleItem* RDWnd2DRichEditCL::AddBubble(std::string_view text, int64_t imageSet, RichItemParam param, bool voice,
                                         std::string voiceParam, int offsetY)
{
    TrimIfFull();
    const RDSize size{voice ? kVoiceBubbleWidth : Measure(text).width, GetFontHeight() + kBubblePadding};
    BubbleItem::Look look{.text = std::string(text),
                          .textColor = m_LinkColor[kPositionLinkColor],
                          .textOffset = voice ? kVoiceTextOffset : kBubbleTextOffset,
                          .imageSet = imageSet,
                          .width = size.width};
    auto item = std::make_unique<BubbleItem>(*this, std::move(look), voice ? std::move(voiceParam) : std::string());
    item->m_selectable = item->m_clickable = true;
    item->m_dataType = kLinkUI;
    BubbleItem* added = Adopt(std::move(item), m_write + RDPoint{kBubbleIndent, offsetY}, size, std::move(param));
    Advance(size.width);
    return added;
}

// The item is adopted with no size and m_write stays put, so the window takes no room from the
// text that follows.
template <class Item>
Item* RDWnd2DRichEditCL::AddEmbedded(int x, int y)
{
    TrimIfFull();
    auto item = std::make_unique<Item>(*this);
    item->SetBSelect(true);
    return Adopt(std::move(item), m_write + RDPoint{x, y}, {}, {});
}

ChatLineItem* RDWnd2DRichEditCL::AddChatLine(std::string_view, int x, int y)
{
    return AddEmbedded<ChatLineItem>(x, y);
}

RDWnd2DImageItem* RDWnd2DRichEditCL::AddRD2DImage(int x, int y)
{
    return AddEmbedded<RDWnd2DImageItem>(x, y);
}

// The picture is no item: there is one at a time, held in m_bigImage and its rectangle, and a
// second call replaces it. ChangeLine reads the same rectangle to keep later lines to the right of
// it.
void RDWnd2DRichEditCL::AddBigImage(int x, int y, uint32_t imageId)
{
    const auto size = FindImageSize(GetScreenCanvas(), imageId);
    if (!size)
        return;
    m_bigImage = imageId;
    // A picture of 50x100 at (10, 10) gets a rectangle of 70x100, whose right edge is at 80 and
    // bottom at 110.
    m_bigImageRect =
        RDRect::FromSize(x, y, std::max(size->width, kSmallestBigImage), std::max(size->height, kSmallestBigImage));
    m_write.x = m_bigImageRect.right + kBigImageGap;
    // The box may grow here but never shrinks; for that rectangle it becomes at least 100 wide and
    // 130 high.
    SetSizeM(std::max(m_contentSize.width, m_bigImageRect.right + kBigImageMargin),
             std::max(m_contentSize.height, m_bigImageRect.bottom + kBigImageMargin));
}

/// Starts a new line unless that width still fits, and keeps the lines within their maximum.
void RDWnd2DRichEditCL::MakeRoom(int width)
{
    TrimIfFull();
    // A width of 0 asks for the trimming alone. An item wider than the whole box still gets just
    // one new line and then sticks out.
    if (width > 0 && m_write.x + width > m_contentSize.width) {
        ChangeLine();
        TrimIfFull();
    }
}

// Like MakeRoom, but opening quotes or brackets just before the link go to the new line with it.
// For `see "` the text is cut to `see ` and the quote starts the next line, directly before the
// link.
void RDWnd2DRichEditCL::MakeRoomForLink(int width)
{
    // At the start of a line, without wrapping, or where the link fits, there is no line to
    // change.
    if (m_write.x <= 0 || !m_wraps || m_write.x + width <= m_contentSize.width) {
        MakeRoom(0);
        return;
    }
    // Null unless the last item is text, in which case there is nothing to carry.
    auto* before = m_items.empty() ? nullptr : dynamic_cast<TextItem*>(m_items.back().get());
    const size_t opening =
        before && IsPlainText(*before) && before->GetLine() == m_curLine ? CountOpeningTail(before->GetStr()) : 0;
    // Alone at the start of its line, the punctuation has nowhere better to go.
    const bool alone = opening > 0 && opening == before->GetStr().size() && before->GetPosX() <= m_leftBorder;
    if (opening == 0 || alone) {
        MakeRoom(width);
        return;
    }
    // Copied now, because DeleteLastItem below may destroy `before`.
    const RDColor color = before->GetColor();
    const int id = before->GetID();
    const bool selectable = before->GetBSelect();
    const std::string carried = before->CutTail(opening);
    if (before->GetStr().empty())
        DeleteLastItem();
    else
        before->SetWidth(Measure(before->GetStr()).width);
    // Forced, since the deletion may have emptied the list, and an unforced call would then go
    // back to the first line instead of starting a new one.
    ChangeLine(true);
    TrimIfFull();
    const RDSize size = Measure(carried);
    AddString(carried, m_write.x, m_write.y, size.width, size.height, id, color, selectable, kRichText, {});
    // No gap is added, so the link touches the punctuation carried down.
    m_write.x += size.width;
}

// Moves the whole last item to a new line, not just its last word. On false nothing has changed,
// and the caller breaks the line as usual.
bool RDWnd2DRichEditCL::CarryLastWordDown()
{
    auto* last = m_items.empty() ? nullptr : dynamic_cast<TextItem*>(m_items.back().get());
    // The item stays if it starts its line, if it ends in a space, where a break does no harm, or
    // if it takes more than half the box. In a box of 200, a width of 100 still moves and 101 does
    // not.
    if (!last || last->GetLine() != m_curLine || last->GetPosX() <= m_leftBorder || last->GetStr().empty() ||
        last->GetStr().back() == ' ' || 2 * last->GetWidth() > m_contentSize.width)
        return false;
    // The opening quotes before a link come along too.
    const size_t count = m_items.size();
    auto* before = count > 1 ? dynamic_cast<TextItem*>(m_items[count - 2].get()) : nullptr;
    // The punctuation matters only if the moving item is a link and plain text stands before it on
    // the same line.
    const bool linked = !IsPlainText(*last) && before && IsPlainText(*before) && before->GetLine() == m_curLine;
    const size_t opening = linked ? CountOpeningTail(before->GetStr()) : 0;
    const bool wholeBefore = opening > 0 && opening == before->GetStr().size();
    // Opening quotes that start the line already, with the link after them: nothing better is to be had.
    if (wholeBefore && before->GetPosX() <= m_leftBorder)
        return false;
    // Only part of the text before is cut off here; if it is all punctuation, that item is moved
    // as it is.
    const std::string carried = opening > 0 && !wholeBefore ? before->CutTail(opening) : "";
    if (!carried.empty())
        before->SetWidth(Measure(before->GetStr()).width);
    // Must come before either item is placed, since it works out the next line's y from where the
    // last item still stands.
    ChangeLine();
    if (wholeBefore) {
        before->Place(m_write, m_curLine);
        m_write.x += before->GetWidth();
    } else if (!carried.empty()) {
        const RDSize size = Measure(carried);
        AddString(carried, m_write.x, m_write.y, size.width, size.height, before->GetID(), before->GetColor(),
                  before->GetBSelect(), kRichText, {});
        // The link stays the last item, as it ends the line.
        std::iter_swap(m_items.end() - 1, m_items.end() - 2);
        m_write.x += size.width;
    }
    // Placed after the punctuation, so that it lands to the right of it.
    last->Place(m_write, m_curLine);
    m_write.x += last->GetWidth();
    return true;
}

void RDWnd2DRichEditCL::TrimIfFull()
{
    // Drops one line at most, which is enough as long as this is called after every line change.
    if (m_curLine > m_maxLines)
        DeleteFirstItem();
}

// Resets only the place of writing and scrolling. The totals of trimmed lines and height stay.
void RDWnd2DRichEditCL::Rewind()
{
    m_write = {};
    m_curLine = m_top = m_widestX = m_lineMaxHeight = 0;
}

// An item closes its window when it goes, and handlers may use the control then. So the three functions below let
// their items die last, when the control is in order again.

void RDWnd2DRichEditCL::Clear()
{
    const ItemList dropped = std::exchange(m_items, {});
    Rewind();
    // The picture goes as well, but the box keeps the size that AddBigImage gave it.
    m_bigImage = 0;
    m_bigImageRect = {};
    Invalidate();
}

// Drops the whole first line, not a single item, and takes it off the line count.
void RDWnd2DRichEditCL::DeleteFirstItem()
{
    if (m_items.empty())
        return;
    std::vector<std::unique_ptr<RichEditRenderItem>> dropped;
    // The line is read once, before the first item is moved out of the list.
    for (const int line = m_items.front()->GetLine(); !m_items.empty() && m_items.front()->GetLine() == line;) {
        dropped.push_back(std::move(m_items.front()));
        m_items.pop_front();
    }
    Invalidate();
    if (m_items.empty()) {
        Rewind();
        return;
    }
    // By the tops of the lines: the first item of a line with a taller one in it stands lower than that.
    m_trimmedHeight += m_items.front()->GetLineTop() - dropped.front()->GetLineTop();
    ++m_trimmedLines;
    --m_curLine;
    const RichEditRenderItem& last = *m_items.back();
    // Writing goes on below the last item: with its top at 300, a height of 16 and a gap of 4, at
    // 320.
    m_write = {0, last.GetPosY() + last.GetHeight() + m_lineGap};
}

// The write position and the line's height stay. A later TidyHeight on that line places the item
// afresh, unless it floats.
void RDWnd2DRichEditCL::MoveLastItemDown(int pixels)
{
    if (m_items.empty())
        return;
    RichEditRenderItem& last = *m_items.back();
    last.SetPosY(last.GetPosY() + pixels);
    Invalidate();
}

void RDWnd2DRichEditCL::DeleteLastItem()
{
    if (m_items.empty())
        return;
    const std::unique_ptr<RichEditRenderItem> dropped = std::move(m_items.back());
    m_items.pop_back();
    Invalidate();
    if (m_items.empty()) {
        Rewind();
        return;
    }
    const RichEditRenderItem& last = *m_items.back();
    // Back to the right edge of the item that is now last, without the gap that Advance adds.
    m_write = {last.GetPosX() + last.GetWidth(), last.GetPosY()};
    m_curLine = last.GetLine();
    // Starts from zero because the dropped item may have been the tallest, and TidyHeight by
    // itself only raises the height.
    m_lineMaxHeight = 0;
    TidyHeight();
}
