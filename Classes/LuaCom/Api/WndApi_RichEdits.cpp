// Rich edits and static texts for scripts. Text goes in as UTF-8, but comes out as the control holds it, in GBK.
#include "Classes/LuaCom/LuaColor.h"
#include "Classes/LuaCom/WndBinder.h"
#include "Classes/Windows/Common/GUIPublicApi.h"
#include "Classes/Windows/Social/ChatFaceData.h"
#include "QVGUI/RichText/RDWnd2DStaticCL.h"

namespace {

using Rich = RDWnd2DRichEditCL;

// The z-order depends on the control's name, with nil treated as an empty name. The creation call
// itself still receives the nil.
int RichEditCreate(int parent, const TextOrNil& name, int x, int y, int width, int height)
{
    return CreateControlAtZ<Rich>(ZOrderOfTextControl(name.value_or("")), parent, name, ToPixels(x), ToPixels(y),
                                  ToPixels(width), ToPixels(height));
}

/// Nil unless an item was clicked and is still selected.
CLuaValue GetClickedText(Rich& rich)
{
    const RichEditRenderItem* item = rich.GetSelectClickItem();
    return item && item->GetCurSelect() ? item->GetStr() : CLuaValue();
}

void SetContentRect(Rich& rich, Pixels x, Pixels y, Pixels width, Pixels height)
{
    // Invalidate runs while the old rectangle is still in force, before it is replaced.
    rich.Invalidate();
    // The last two values are a size, not a corner: 10, 20, 100, 50 reaches to x 110 and y 70.
    rich.SetContentRect(RDRect::FromSize(x, y, width, height));
}

// Changes the items from `first` up to but not including `end`, clipped to those that exist. With
// five items, -2 and 3 change items 0, 1 and 2. Each item keeps its colour and only the alpha is
// replaced.
void SetItemAlpha(Rich& rich, int first, int end, uint8_t alpha)
{
    for (int i = std::max(first, 0); i < std::min(end, rich.GetTextItemCount()); ++i)
        rich.SetTextItemColor(i, WithAlpha(rich.GetTextItemColor(i), alpha));
}

bool SetTotalLine(Rich& rich, int lines)
{
    if (lines < 1)
        return false;
    rich.SetInputTotalLineNum(lines);
    // The maximum is one more than the lines asked for, so 5 gives 6. Capping before the addition
    // keeps INT32_MAX from overflowing.
    rich.SetMaxLineNum(std::min(lines, INT32_MAX - 1) + 1);
    return true;
}

void RegisterFace(Rich& rich)
{
    ChatFaceData::GetInstance()->RegisterFaces(rich);
}

void SetMultiBackImage(Rich& rich, uint32_t topLeft, uint32_t topRight, uint32_t bottomLeft, uint32_t bottomRight,
                       uint32_t center, uint32_t top, uint32_t bottom, uint32_t left, uint32_t right)
{
    // Scripts pass the corners first, then the centre and the edges, while the control takes the
    // nine images row by row from the top left. Keep this reordering if either side changes.
    rich.SetMultiBackImage({topLeft, top, topRight, left, center, right, bottomLeft, bottom, bottomRight});
}

// A nil name makes the call do nothing, even when `play` is false, so stopping an animation needs
// its name as well.
void PlayBubbleAnim(Rich& rich, bool play, const TextOrNil& name)
{
    if (name)
        rich.PlayBubbleAnim(play, *name);
}

void BindContent(WndBinder<Rich>& rich)
{
    rich.Twins("RichEditClear", &Rich::Clear);
    rich.Twins("RichEditAppendString", [](Rich& r, std::string_view markup) { r.AppendUtf8String(markup); });
    rich.Twins("RichEditGetAllString", &Rich::GetTextM);
    rich.Twins("RichEditGetTextItemCount", &Rich::GetTextItemCount);
    // `GUI` hands back a string in every case. The `UI` member below passes on the CLuaValue, so
    // there a script can tell nil from text.
    rich.Gui("RichEditGetSelectClickString", [](Rich& r) { return std::string(GetClickedText(r).GetString()); });
    rich.Ui("Lua_RichEditGetSelectClickString", GetClickedText);
    rich.Ui("Lua_RichEditLinkControl", [](Rich& edit) { GUIPublicApi::GetInstance()->OnRichEditDown(&edit, nullptr); });

    // The two sides use different names for the same setter, so each is bound by a call of its
    // own.
    rich.Gui("RichEditSetEditEnable", &Rich::SetEditEnable);
    rich.Ui("Lua_RichEditSetEnable", &Rich::SetEditEnable);
    rich.Gui("RichEditGetEditEnable", &Rich::GetEditEnable);
    rich.Gui("RichEditRegisterControlString", &Rich::RegisterControlString);
    rich.Gui("RichEditUnRegisterControlString", &Rich::UnRegisterControlString);
    rich.Gui("RichEditRegisterFace", RegisterFace);
}

void BindLines(WndBinder<Rich>& rich)
{
    // Only `UI` accepts a single line.
    rich.UiDirect("Lua_RichEditSetTotalLine", SetTotalLine);
    // Counts below 2 are dropped silently, and nothing is returned. The `UI` member reports a
    // refused count with false.
    rich.Gui("RichEditSetTotalLine", [](Rich& r, int lines) {
        if (lines > 1)
            SetTotalLine(r, lines);
    });
    // Reads the maximum line number, which SetTotalLine sets one above the count it was given.
    rich.Gui("RichEditGetTotalLine", &Rich::GetMaxLineNum);

    rich.Twins("RichEditSetContentRect", SetContentRect);
    rich.Gui("RichEditSetTopPos", &Rich::SetTopPos);
    rich.Gui("RichEditGetTopPos", &Rich::GetTopPos);
    rich.Gui("RichEditGetCurPosX", &Rich::GetCurPosX);
    rich.Gui("RichEditGetCurPosY", &Rich::GetCurPosY);
    // The lambdas here fix the parameter type as Pixels. RichEditCreate takes plain ints instead
    // and has to call ToPixels itself.
    rich.Gui("RichEditSetOffSet", [](Rich& r, Pixels gap) { r.SetOffSet(gap); });
    rich.Gui("RichEditSetTextLeftBorder", [](Rich& r, Pixels border) { r.SetTextLeftBorder(border); });
    rich.Gui("RichEditMoveContentLeft", [](Rich& r, Pixels distance) { r.MoveContentLeft(distance); });
    rich.Gui("RichEditSetCenterFormat", &Rich::SetCenterFormat);
}

void BindLook(WndBinder<Rich>& rich)
{
    rich.Twins("RichEditSetCurFont", &Rich::SetCurFont);
    rich.Twins("RichEditSetDefaultTextColor", &Rich::SetDefaultTextColor);
    rich.Twins("RichEditSetTextItemAlpha", SetItemAlpha);
    rich.Gui("RichEditSetMultiBackImage", SetMultiBackImage);
    rich.Gui("RichEditPlayBubbleAnim", PlayBubbleAnim);
}

}  // namespace

LUA_TOPIC(WndApi_RichEdits)
{
    // Bound without the window binder because there is no rich edit to act on yet: the function
    // takes a parent handle and returns the new one.
    LUA_BIND(gui, RichEditCreate);
    WndBinder<Rich> rich(ui, gui);
    BindContent(rich);
    BindLines(rich);
    BindLook(rich);
    // Static texts need just this one member, so a temporary binder for their class is enough. It
    // is registered for `UI` only.
    WndBinder<RDWnd2DStaticCL>(ui, gui).Ui("Lua_StaticSetText", &RDWnd2DStaticCL::SetText);
}
