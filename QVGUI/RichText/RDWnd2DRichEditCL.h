#pragma once

#include "QVGUI/Core/GUIAPI.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "QVGUI/RichText/RichEditRenderItem.h"

#include <deque>
#include <set>
#include <span>

class BubbleItem;
class ButtonItem;
class ChatLineItem;
class ImageItem;
class RDWnd2DImageItem;
class TextItem;

enum RichEditFlag : uint32_t {
    kRichEditNoBack = 0x100000,
    kRichEditCenterItems = 0x200000,  // links and buttons stand in the middle of the control
};

/// The rich-text view: turns markup into render items, lays them out in lines, scrolls them and reports which one was
/// touched. Texts are GBK unless a function says otherwise. Beyond the maximum line count, every addition first drops
/// the oldest line, so a pointer to an item is good only until the next one.
class RDWnd2DRichEditCL : public RDWnd2DBaseCL {
public:
    using ItemList = std::deque<std::unique_ptr<RichEditRenderItem>>;

    /// What an item leaves free after itself on its line.
    static constexpr int kItemGap = 2;

    enum LinkColor {
        kSelectColor,
        kTitleColor,
        kNameLinkColor,
        kPositionLinkColor,  // also of buttons and bubbles
        kNpcLinkColor,
        kItemLinkColor,  // that of the last item link
        kUILinkColor,
        kCloseLinkColor,
        kSecondSelectColor,
        kLinkColorCount,
    };
    /// Copied from the palette when the first rich edit is made.
    static inline std::array<RDColor, kLinkColorCount> m_LinkColor;

    /// The height is rounded down to whole lines. It draws with the UI manager's canvas, whichever is given.
    RDWnd2DRichEditCL(std::string name, RDWndBaseCL* parent, int x, int y, int width, int height, uint32_t flags = 0,
                      ICanvas* canvas = nullptr);
    ~RDWnd2DRichEditCL() override;

    // Markup.

    /// Takes UTF-8 or GBK, told apart by whether the bytes form UTF-8. `scale` is that of the images written as
    /// #IMAGE123#.
    void AppendString(std::string_view markup, float scale = 1);
    /// Takes GBK, whatever its bytes look like.
    void AppendGbkString(std::string_view markup, float scale = 1);
    /// Takes UTF-8 (a script's text, a literal of the source), whatever its bytes look like.
    void AppendUtf8String(std::string_view markup, float scale = 1);
    void AnalyseStr(std::string_view markup, float scale = 1);
    /// Adds the plain text that the analysis has collected.
    void FlushAnalyseString();
    RDColor GetColor(std::string_view name) const;
    void ClearAutoColorData() { m_autoColors.clear(); }
    void SetFilterBadWord(bool filter) { m_filterBadWords = filter; }

    // Recognisers of the code that a text begins with. They answer its length, or 0 for any other text.
    static size_t IsSelect(std::string_view text, bool& select);
    size_t IsColor(std::string_view text, RDColor& color) const;
    static size_t IsImage(std::string_view text, uint32_t& imageId);
    static size_t IsAutoColor(std::string_view text, std::vector<int>& indexes);
    /// These two answer the length of the name, without the '#'.
    static size_t IsCursorXPos(std::string_view text, int& x);
    static size_t IsCursorYPos(std::string_view text, int& y);
    static bool IsNpcLink(std::string_view text, int& npcId, std::string& caption);

    /// Of the names, only "FACE" has a meaning: it turns the chat faces on.
    void RegisterControlString(const std::string& name) { m_controlStrings.insert(name); }
    void UnRegisterControlString(const std::string& name) { m_controlStrings.erase(name); }
    bool IsRegisterLinkControl(std::string_view name) const { return m_controlStrings.contains(name); }
    void RegisterChatFaceID(uint32_t imageId) { m_faceIds.insert(imageId); }
    bool IsChatFaceID(uint32_t imageId) const { return m_faceIds.contains(imageId); }
    void ClearChatFaceID() { m_faceIds.clear(); }
    /// For each analysed text.
    void SetMaxFaceInLineCount(int count) { m_maxFaces = count; }

    // Adding items. Null means that nothing was added.

    /// Plain text, wrapped.
    void AddString(std::string_view text);
    /// One piece of plain text at a given place.
    TextItem* AddString(std::string_view text, int x, int y, int width, int height, int id, RDColor color,
                        bool selectable, int itemType, RichItemParam param);
    /// A GBK text that can be clicked and is never broken.
    TextItem* AddLinkStrItem(std::string_view text, int itemType, RichItemParam param, RDColor color,
                             uint32_t dataType = kLinkNone, std::span<const int> autoColors = {});
    void AddDelLineStrItem(std::string_view text, int itemType, RichItemParam param, RDColor color);
    ImageItem* AddImage(uint32_t imageId, RichItemParam param = {}, bool clickable = false, float scale = 1,
                        int offsetX = 0, int offsetY = 0);
    /// A button in the flow of the text, with a GBK caption. A size of 0 by 0 is the image's.
    ButtonItem* AddButtonItem(std::string_view text, RichItemParam param, int64_t imageId, int imageX, int imageY,
                              int width, int height);
    /// A button with a GBK caption that lies over the text, relative to the write position, and reports its clicks
    /// itself.
    ButtonItem* AddButton(std::string_view text, int x, int y, int width, int height,
                          std::function<void(ButtonItem*)> onClick, int64_t imageId);
    BubbleItem* AddBubble(std::string_view text, int64_t imageSet, RichItemParam param, bool voice,
                          std::string voiceParam, int offsetY = 0);
    // Places for windows, relative to the write position.
    ChatLineItem* AddChatLine(std::string_view text, int x, int y);
    RDWnd2DImageItem* AddRD2DImage(int x, int y);
    /// One picture behind the items, to the right of which the lines run.
    void AddBigImage(int x, int y, uint32_t imageId);

    void Clear();
    /// Drops the whole first line.
    void DeleteFirstItem();
    void DeleteLastItem();
    /// Moves the last item down by `pixels`, within its line.
    void MoveLastItemDown(int pixels);

    // Reading.

    const ItemList& GetRenderItemList() const { return m_items; }
    std::string GetTextM() const override;
    /// With a line feed between lines.
    std::string GetShowText() const;
    std::string GetStringByID(int id) const;
    /// Of all items; the next three ignore those that are not texts.
    int GetTextItemCount() const { return static_cast<int>(m_items.size()); }
    std::string GetTextItemByIdx(int index) const;
    RDColor GetTextItemColor(int index) const;
    void SetTextItemColor(int index, RDColor color);

    // Selection: a press selects the item under it.

    RichEditRenderItem* GetSelectItem() const;
    RichEditRenderItem* GetSelectClickItem() const;
    /// The first item that is a link, touched or not.
    RichEditRenderItem* AutoGetSelectClickItem() const;
    int GetSelectID() const;
    std::string GetSelectString() const;
    void SetBtnClickSelect(int id);
    void SetSelectItemColor(RDColor first, RDColor second) { m_selectColors = {first, second}; }
    const std::array<RDColor, 2>& GetSelectItemColor() const { return m_selectColors; }
    void SetIsCanSelectImage(bool selectable) { m_imagesSelectable = selectable; }
    void SetUseDBClickString(bool collect) { m_collectsOnDbClick = collect; }
    const std::string& GetDbClickString() const { return m_dbClickString; }
    /// Lets the touches that select nothing fall through.
    void IgnoreMouseMsg(bool ignore) { m_ignoresPointer = ignore; }

    // Lines.

    /// Unless forced, an empty control stays on its first line.
    void ChangeLine(bool force = false);
    /// Aligns the items of the current line vertically, and answers its height.
    int TidyHeight();
    int GetLineHeight() const { return m_lineHeight; }
    /// Of its tallest item, buttons aside.
    int GetLineHeight(int line) const;
    int GetLastItemHeight() const { return m_items.empty() ? 0 : m_items.back()->GetHeight(); }
    int GetAllItemHeight() const;
    int GetFirstScreenLineNum() const;
    int GetBoxX() const { return std::max(m_widestX, m_bigImageRect.right); }
    int GetBoxY() const { return std::max(m_write.y, m_bigImageRect.bottom); }
    int GetCurPosX() const { return m_write.x; }
    int GetCurPosY() const { return m_write.y; }
    int GetCurLine() const { return m_curLine; }

    /// The gap between lines. The first also rounds the height down to whole lines again.
    void SetOffSet(int gap);
    void SetOffsetHeight(int gap) { m_lineGap = gap; }
    int GetOffsetHeight() const { return m_lineGap; }
    void SetTextLeftBorder(int x) { m_leftBorder = x > m_contentSize.width ? 0 : x; }
    void SetMaxLineNum(int count) { m_maxLines = count; }
    int GetMaxLineNum() const { return m_maxLines; }
    /// Plain text is refused from that line on.
    void SetInputTotalLineNum(int count) { m_inputLineLimit = count; }
    void SetIsCanAutoChangeLine(bool wrap) { m_wraps = wrap; }
    /// Items stand in the vertical middle of their line instead of on its bottom.
    void SetCenterFormat(bool center) { m_centersInLine = center; }
    void SetCurrentLineRightAlign();
    /// For the line that was ended last.
    void SetLineRightAlign(int line);
    void MoveContentLeft(int distance);

    // Scrolling and size.

    void SetTopPos(int top);
    int GetTopPos() const { return m_top; }
    /// As SetTopPos, without its limits.
    void SetCurTopLine(int top);
    bool IsAtBottom() const;
    void SetContentRect(const RDRect& rect);
    int GetRenderPosX() const { return m_renderPos.x; }
    int GetRenderPosY() const { return m_renderPos.y; }
    int GetHeight() const { return m_contentSize.height; }
    void SetSizeM(int width, int height) override;
    void ReSetPos(int x, int y) { SetPosM(x, y); }
    void ReSetSize(int width, int height) { SetSizeM(width, height); }
    void SetIsChangeSizeWithParent(bool follow) { m_followsParentSize = follow; }
    bool GetIsChangeSizeWithParent() const { return m_followsParentSize; }

    // Looks.

    /// The current colour, and that of unknown colour names.
    void SetDefaultTextColor(RDColor color) { m_defaultColor = m_curColor = color; }
    RDColor GetCurTextColor() const { return m_curColor; }
    /// Behind the texts that are added from now on; 0 is none.
    void SetTextBackColor(RDColor color) { m_textBackColor = color; }
    void SetUseTextGrow(bool glow) { m_textGlow = glow; }
    /// The font of the items that are added from now on, until ReturnFont.
    void SetCurFont(std::string name);
    const std::string& GetCurFontName() const { return m_fontName; }
    void ReturnFont() { m_fontName = m_returnFontName; }
    void SetBackImage(int64_t imageId) { m_backImage = imageId; }
    void SetMultiBackImage(const GUIAPI::DlgBack& back) { m_multiBack = back; }
    void PlayBubbleAnim(bool play, std::string_view voiceParam);

    void SetEditEnable(bool enable) { m_editable = enable; }
    bool GetEditEnable() const { return m_editable; }

    // The window.

    bool DrawM(ICanvas* canvas) override;
    void RenderHintM(ICanvas* canvas) override;
    void UpdataBackBuff() override;
    int PostMessageM(const WndMsg& msg) override;
    int LButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    /// Touches the item under the pointer, as a left press does.
    int RButtonDownM(int wparam, RDPoint point, int touchIndex) override;
    int LButtonDbClickM(int wparam, RDPoint point, int touchIndex) override;
    int MouseMoveM(int wparam, RDPoint point, int touchIndex) override;
    int MouseOutM(int wparam, RDPoint point) override;
    int OnCharM(const std::string& text, bool) override;
    int OnKeyUpM(int /*key*/, Engine::Vec2) override { return m_editable; }
    int OnActiveM(bool active) override;
    int OnSizeChangeParentM(RDWndBaseCL* parent) override;
    bool IsShowCursor() override;
    UIWndPropertyPtr GetUIWndProperty() override;
    void UpdataByProperty(const UIWndProperty& record) override;

private:
    friend class RichEditRenderItem;

    static constexpr int kBigImageGap = 10;

    /// What #_TEXT# has announced for the next text.
    struct LinkMark {
        bool pending = false;
        int itemId = 0;
        std::string mapName;
        RDPoint cell;
    };

    // Markup.
    void Initial();
    size_t ApplyCode(std::string_view text, float scale);
    size_t ApplyShortCode(std::string_view text, float scale);
    void FlushAsLink(int itemType, LinkColor color);
    void ApplyLink(RichEditScripData& code, RichLinkKind kind, LinkColor color);
    void ApplyLinkMark(RichEditScripData& code);
    void ApplyTitle(RichEditScripData& code);
    void ApplyImage(RichEditScripData& code);
    void ApplyOffset(RichEditScripData& code) { MoveWritePos(code, true); }
    void ApplyPos(RichEditScripData& code) { MoveWritePos(code, false); }
    void ApplyNameLink(RichEditScripData& code);
    void ApplyPositionLink(RichEditScripData& code) { ApplyLink(code, kLinkPosition, kPositionLinkColor); }
    void ApplyNpcLink(RichEditScripData& code) { ApplyLink(code, kLinkNpc, kNpcLinkColor); }
    void ApplyItemLink(RichEditScripData& code);
    void ApplyUILink(RichEditScripData& code) { ApplyLink(code, kLinkUI, kUILinkColor); }
    void ApplyCloseLink(RichEditScripData& code) { ApplyLink(code, kLinkClose, kCloseLinkColor); }
    void ApplyFace(RichEditScripData& code);
    void ApplyDelLine(RichEditScripData& code);
    void ApplyVoice(RichEditScripData& code);
    void MoveWritePos(const RichEditScripData& code, bool relative);

    // Items.
    static bool IsCulledOutOfBox(const RichEditRenderItem& item);
    /// Whether any of the item lies in the window, drawn `shiftY` below its content position.
    bool IsInBox(const RichEditRenderItem& item, int shiftY) const;
    using PieceAdder = std::function<void(std::string_view piece, RDSize size, int id)>;
    void AddWrapped(std::string_view text, const PieceAdder& addPiece);
    /// Takes the text or link that ends the line down to a new one; false when there is none to take.
    bool CarryLastWordDown();
    TextItem* AddLink(std::string_view text, int itemType, RichItemParam param, RDColor color, uint32_t dataType,
                      std::span<const int> autoColors = {});
    std::unique_ptr<TextItem> MakeText(std::string_view text, RDColor color, std::span<const int> autoColors);
    RichEditScripData TakeMarkedLink();
    template <class Item>
    Item* Adopt(std::unique_ptr<Item> item, RDPoint position, RDSize size, RichItemParam param);
    template <class Item>
    Item* AddEmbedded(int x, int y);
    void AttachItemNode(Engine::Node* node);
    void TrimIfFull();
    void Rewind();
    void Advance(int width);
    void MakeRoom(int width);
    /// As MakeRoom, but an opening quote or bracket that ends the line goes with the link to the next.
    void MakeRoomForLink(int width);
    int StartX(int width) const;
    TextItem* FindText(int index) const;

    // Lines.
    const IRDFont* GetCurFont() const;
    int GetFontHeight() const;
    RDSize Measure(std::string_view text) const;
    int NextLineY() const;
    void RoundHeight();
    void ShiftLineRight(int line, int distance, int bubbleInset);

    // The window.
    void DrawBack(ICanvas* canvas);
    void DrawContent(ICanvas* canvas);
    void PlaceCaret();
    void TakeCharacter(const WndMsg& msg);
    void DeselectAll();

    static inline int s_IDCount = 0;
    static inline std::map<std::string, RDColor, std::less<>> m_ColorMap;

    ItemList m_items;
    Engine::RefPtr<Engine::Node> m_itemGroup;  // takes the nodes of new items
    int64_t m_trimmedHeight = 0;
    int64_t m_trimmedLines = 0;

    RDSize m_contentSize;
    RDPoint m_renderPos;
    RDPoint m_write;  // where the next item goes
    int m_curLine = 0;
    int m_lineMaxHeight = 0;
    int m_lastLineEndX = 0;
    int m_widestX = 0;
    int m_top = 0;

    int m_lineGap = 2;
    int m_lineHeight = 0;
    int m_leftBorder = 0;
    int m_maxLines = 100;
    int m_inputLineLimit = 200;
    bool m_wraps = true;
    bool m_centersInLine = false;
    bool m_followsParentSize = false;

    std::string m_pendingText;
    RDColor m_curColor = kOpaqueWhite;
    RDColor m_defaultColor;
    bool m_selectFlag = false;
    std::vector<int> m_autoColors;
    LinkMark m_linkMark;
    std::set<std::string, std::less<>> m_controlStrings;
    std::set<uint32_t> m_faceIds;
    int m_maxFaces = 3;
    int m_facesAdded = 0;
    bool m_filterBadWords = false;

    std::string m_fontName;
    std::string m_returnFontName;
    RDColor m_textBackColor;
    bool m_textGlow = true;
    int64_t m_backImage = 0;
    std::optional<GUIAPI::DlgBack> m_multiBack;
    uint32_t m_bigImage = 0;
    RDRect m_bigImageRect;

    bool m_editable = true;
    bool m_ignoresPointer = false;
    bool m_imagesSelectable = false;
    bool m_collectsOnDbClick = false;
    std::array<RDColor, 2> m_selectColors;
    std::string m_dbClickString;
    std::string m_typedBytes;  // the first half of a character that is typed byte by byte
};
