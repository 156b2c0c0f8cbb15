/*
 * Answers questions about the screen from two trees: the windows, searched by name, and the
 * scene's nodes, searched for labels. Both walks go from the bottom to the top, so the last match
 * in a list is the topmost, and the searches for a single result rely on that order. Window names
 * and texts are held in GBK and are converted at the edge, while label texts are compared as they
 * are. Nothing is kept between calls, so a result describes the moment of the call and a window
 * pointer should be looked up again after a frame.
 */
#include "tests/Classes/Support/ScreenQueries.h"

#include "Foundation/Text/Format.h"
#include "Foundation/Text/StringHelper.h"
#include "Platform/Engine/Label.h"
#include "Platform/Engine/MainLoop.h"
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/RDUIManagerCL.h"

#include <algorithm>
#include <cmath>

namespace {

/// Appends the matches below `parent`, the topmost last.
void CollectMatches(const RDWndBaseCL& parent, std::span<const std::string> names, std::vector<RDWnd2DBaseCL*>& matches)
{
    for (RDWndBaseCL* child : parent.GetAllChildren()) {
        if (!child->IsLiveM())
            continue;
        // With "Bag/Close", a child named "Bag" drops the first name, and "Close" is then sought
        // at any depth below it. A child with another name passes the names on unchanged. A window
        // that matches the last name is taken and not searched further.
        const bool named = child->GetIDM() == names.front();
        if (named && names.size() == 1 && child->As2D())
            matches.push_back(child->As2D());
        else
            CollectMatches(*child, named && names.size() > 1 ? names.subspan(1) : names, matches);
    }
}

void Describe(const RDWndBaseCL& parent, size_t depth, std::string& lines)
{
    for (RDWndBaseCL* child : parent.GetAllChildren()) {
        const RDWnd2DBaseCL* window = child->As2D();
        // Also covers a child that is no 2D window, since IsShown is false for null. The children
        // of a hidden window are left out with it.
        if (!IsShown(window))
            continue;
        const RDPoint place = window->GetPosInScreenM();
        const RDSize size = window->GetSizeM();
        lines.append(2 * depth, ' ');
        lines += Format("%s  %d,%d %dx%d  %s\n", window->GetIDM(), place.x, place.y, size.width, size.height,
                        window->GetTextM());
        Describe(*window, depth + 1, lines);
    }
}

void CollectTexts(const Engine::Node& node, std::vector<ScreenText>& texts)
{
    // An invisible node hides all that hangs below it, so the walk stops here.
    if (!node.IsVisible())
        return;
    if (const auto* label = dynamic_cast<const Engine::Label*>(&node); label && !label->GetText().empty()) {
        const Engine::Size size = label->GetContentSize();
        const Engine::Size screen = Engine::Window::Get().GetDesignSize();
        const Engine::Vec2 center = label->ToWorld({size.width / 2, size.height / 2});
        const Engine::Vec2 corner = label->ToWorld({size.width, size.height});
        // Twice the way from center to corner gives the drawn size with the scales of all
        // ancestors in it: a label 100 wide at scale 0.5 has 25 between them and yields 50. The
        // absolute value keeps a mirrored label's size positive.
        const Engine::Size shown{2 * std::abs(corner.x - center.x), 2 * std::abs(corner.y - center.y)};
        // Only the center decides whether a label is on the screen. The engine's y points up, so
        // the result is turned over: a center at 600 on a screen 640 high is reported at 40.
        if (center.x >= 0 && center.x <= screen.width && center.y >= 0 && center.y <= screen.height)
            texts.push_back({label->GetText(), {center.x, screen.height - center.y}, shown});
    }
    auto children = node.GetChildren();
    // The list is sorted by z-order, and the stable sort leaves children of equal order as they
    // were, so that later texts lie above earlier ones.
    std::ranges::stable_sort(children, {}, [](const auto& child) { return child->GetZOrder(); });
    for (const auto& child : children)
        CollectTexts(*child, texts);
}

}  // namespace

RDWnd2DBaseCL* FindWindow(std::string_view path)
{
    const std::vector<std::string> names = StringHelper::stringSplit(StringHelper::convertUTF8ToGBK(path), '/');
    std::vector<RDWnd2DBaseCL*> matches;
    if (const RDWnd2DBaseCL* desktop = RDGetWndDeskTop(); desktop && !names.empty())
        CollectMatches(*desktop, names, matches);
    // Searching from the back finds the topmost shown match first.
    if (const auto shown = std::find_if(matches.rbegin(), matches.rend(), IsShown); shown != matches.rend())
        return *shown;
    // A hidden match is still returned, so a result that is not null does not mean that the window
    // is shown.
    return matches.empty() ? nullptr : matches.back();
}

bool IsShown(const RDWnd2DBaseCL* window)
{
    for (const RDWndBaseCL* level = window; level; level = level->GetParentM()) {
        if (!level->IsLiveM() || !level->GetVisibleM())
            return false;
    }
    // Null skips the loop and ends here as false, which lets callers pass FindWindow's result
    // unchecked.
    return window && window->GetNode()->IsRunning();
}

bool IsSettled(const RDWnd2DBaseCL* window)
{
    for (const RDWnd2DBaseCL* level = window; level; level = level->GetParent2D()) {
        // A new window hears no touch until a frame has merged it into its parent's list.
        const RDWndBaseCL* parent = level->GetParentM();
        if (level->IsMagicUIOngoing() || (parent && std::ranges::count(parent->GetChildLstM(), level) == 0))
            return false;
    }
    return IsShown(window);
}

Engine::Vec2 CenterOf(const RDWnd2DBaseCL& window)
{
    const RDPoint center = window.GetPosInScreenM(window.GetSizeM().width / 2, window.GetSizeM().height / 2);
    return {center.x, center.y};
}

std::string DescribeWindows()
{
    std::string lines;
    if (const RDWnd2DBaseCL* desktop = RDGetWndDeskTop())
        Describe(*desktop, 0, lines);
    return StringHelper::convertGBKToUTF8(lines, true);
}

std::vector<ScreenText> VisibleTexts()
{
    std::vector<ScreenText> texts;
    if (const Engine::Node* scene = Engine::MainLoop::Get().GetScene())
        CollectTexts(*scene, texts);
    return texts;
}

std::vector<ScreenText> VisibleTextsOf(const RDWnd2DBaseCL& window)
{
    std::vector<ScreenText> texts;
    if (IsShown(&window))
        CollectTexts(*window.GetNode(), texts);
    return texts;
}

std::optional<ScreenText> FindText(std::string_view text)
{
    std::optional<ScreenText> found;
    for (const ScreenText& label : VisibleTexts()) {
        // A label that only contains the text never displaces an exact one. With "Shop" below
        // "Shop 2", a search for "Shop" keeps the lower label, while a second exact "Shop" above
        // would replace it.
        const bool foundExact = found && found->text == text;
        if (label.text == text || (!foundExact && label.text.find(text) != label.text.npos))
            found = label;
    }
    return found;
}

bool ShowsTextInRows(std::string_view text)
{
    const std::vector<ScreenText> labels = VisibleTexts();
    const auto shown = [&](std::string_view row) {
        return std::ranges::any_of(labels,
                                   [row](const ScreenText& label) { return label.text.find(row) != label.text.npos; });
    };
    // With the labels "You gain" and "20 gold", the text "You gain 20 gold" is tried whole, then
    // as "You gain 20", then as "You gain", which is shown. The rest goes through the same steps.
    // An empty text counts as shown.
    while (!text.empty()) {
        // The longest head that a label shows, ended at a blank or at the end.
        size_t row = text.size();
        while (row > 0 && !((row == text.size() || text[row] == ' ') && shown(text.substr(0, row))))
            --row;
        if (row == 0)
            return false;
        text.remove_prefix(row);
        // When no other character is left, find_first_not_of gives npos, and the minimum turns
        // that into the length of the rest.
        text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    }
    return true;
}
