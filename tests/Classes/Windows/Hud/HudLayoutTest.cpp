// The head-up display on the screens of phones and tablets: every part lies on the screen, and none on another.
#include "Platform/Engine/Window.h"
#include "QVGUI/Core/RDWnd2DBaseCL.h"
#include "tests/Classes/Support/ScreenQueries.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

namespace {

namespace fs = std::filesystem;

/// A part of the display is the box around the controls that make it up.
struct HudPart {
    const char* name;
    std::vector<const char*> controls;
};

// Paths are a window's name and a control's, or the window's name alone. The test keeps its boxes
// in this order and uses the same index for the names in its messages.
const HudPart kParts[] = {
    {"own panel", {"PlayerHeaderInfo/Decor22", "PlayerHeaderInfo/BuffButton", "GameMainBar/AttackMode"}},
    {"quests", {"TaskWindow/MainBtn1", "TaskWindow/singleBtn1"}},
    {"menu", {"MenuWnd/MenuToggle"}},
    {"mini-map", {"LittleMap"}},
    {"joystick", {"RockerWnd/ControlBg"}},
    {"chat lines", {"ChatWindowEXHide"}},
    {"skill bars",
     {"SkillBar/Skill0", "SkillBar/Skill1", "SkillBar/Skill2", "SkillBar/Skill3", "SkillBar/Skill4",
      "SkillBar/BtnMonster1", "SkillBar/BtnPlayer1", "SkillBar/PickUpItem", "SkillBar/AutoFightImage",
      "SkillBar2/Skill20", "SkillBar2/Skill21"}},
    {"experience", {"GameMainBar/ExpText"}},
};

/// The shipped content, but for the window's size.
std::string ContentSized(const TempDir& folder, int width, int height)
{
    // The content is copied whole, so the shipped configuration stays as it is.
    fs::copy(ContentDir(), folder.Path("res"), fs::copy_options::recursive);
    // If the pattern matches nothing, the file is written back unchanged; the check of the design
    // size in the test then stops a run at the wrong size.
    folder.Write("res/MobileConfig.xml",
                 std::regex_replace(folder.Read("res/MobileConfig.xml"), std::regex(R"(<Resolution [^/]*/>)"),
                                    "<Resolution Width=\"" + std::to_string(width) + "\" Height=\"" +
                                        std::to_string(height) + "\"/>"));
    return folder.Path("res/");
}

RDRect BoxOf(const HudPart& part)
{
    // Starts without a box, so the first control's rectangle is taken as it is. Starting from an
    // empty rectangle at the origin would stretch every part to the top left corner.
    std::optional<RDRect> box;
    for (const char* path : part.controls) {
        const RDWnd2DBaseCL* control = FindWindow(path);
        // A hidden control fails the test but is left out of the box, so the remaining controls
        // are still measured.
        if (!IsShown(control)) {
            ADD_FAILURE() << path << " is not shown";
            continue;
        }
        const RDPoint at = control->GetPosInScreenM();
        const RDRect rect = RDRect::FromSize(at.x, at.y, control->GetSizeM().width, control->GetSizeM().height);
        box = box ? RDRect::FromEdges(std::min(box->left, rect.left), std::min(box->top, rect.top),
                                      std::max(box->right, rect.right), std::max(box->bottom, rect.bottom))
                  : rect;
    }
    return box.value_or(RDRect{});
}

bool Overlap(const RDRect& a, const RDRect& b)
{
    // The comparisons are strict, so parts that only touch do not overlap: with one ending at 100
    // and the next starting there, 100 < 100 is false.
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

RDRect ScreenBox(RDWndBaseCL& window)
{
    // The window must be a 2D one, since the result of As2D is used unchecked; the loop over the
    // menu's children tests this first.
    const RDWnd2DBaseCL& shown = *window.As2D();
    const RDPoint at = shown.GetPosInScreenM();
    return RDRect::FromSize(at.x, at.y, shown.GetSizeM().width, shown.GetSizeM().height);
}

/// The open menu's buttons and labels, every one on the screen, none on another, none on the mini-map.
void ExpectTheOpenMenuTidy(TestClient& client, int width, int height)
{
    client.Tap("MenuWnd/MenuToggle");
    RDWnd2DBaseCL* panel = FindWindow("MenuWnd/MenuPanel");
    // A failed ASSERT leaves only this function, so the caller goes on to the next screen.
    ASSERT_TRUE(IsShown(panel));
    const RDRect map = ScreenBox(*FindWindow("LittleMap"));
    std::vector<std::pair<std::string, RDRect>> parts;
    for (RDWndBaseCL* child : panel->GetChildLstM()) {
        const RDWnd2DBaseCL* shown = child->As2D();
        // The frame is known by being as wide as the panel. If it were kept, it would overlap
        // every button.
        if (!shown || shown->GetSizeM().width == panel->GetSizeM().width)
            continue;  // the frame
        parts.emplace_back(child->GetIDM(), ScreenBox(*child));
    }
    // Guards the pair check below, which would pass without comparing anything on an empty list.
    EXPECT_GE(parts.size(), 2 * 8u) << "a button and a label for each feature";
    const RDRect whole = ScreenBox(*panel);
    EXPECT_TRUE(whole.left >= 0 && whole.top >= 0 && whole.right <= width && whole.bottom <= height);
    EXPECT_FALSE(Overlap(whole, map)) << "the menu lies on the mini-map";
    for (size_t i = 0; i < parts.size(); ++i) {
        for (size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(Overlap(parts[i].second, parts[j].second)) << parts[i].first << " lies on " << parts[j].first;
    }
    client.Tap("MenuWnd/MenuToggle");
    EXPECT_FALSE(IsShown(panel));
    EXPECT_EQ(FindWindow("MenuWnd")->GetSizeM(), RDSize()) << "the menu takes touches only on its controls";
}

TEST(HudLayout, EveryPartLiesOnTheScreenAndApartFromTheOthers)
{
    // The shapes are 16:9, 20:9 and 4:3, the last in two sizes.
    const struct {
        int width, height;
    } screens[] = {{1280, 720}, {1600, 720}, {1024, 768}, {960, 720}};
    for (const auto [width, height] : screens) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        // Declared before the client, so it is destroyed after it and the content stays in place
        // for as long as the client runs.
        const TempDir folder;
        TestClient client({.resourcePath = ContentSized(folder, width, height)});
        client.EnterWorld();
        client.Wait(500);
        ASSERT_EQ(Engine::Window::Get().GetDesignSize(), Engine::Size(width, height));

        std::vector<RDRect> boxes;
        for (const HudPart& part : kParts) {
            // The box is copied, because a reference into the vector would become invalid when a
            // later part makes it grow.
            const RDRect box = boxes.emplace_back(BoxOf(part));
            EXPECT_TRUE(box.left >= 0 && box.top >= 0 && box.right <= width && box.bottom <= height)
                << part.name << " is cut off: " << box.left << "," << box.top << " to " << box.right << ","
                << box.bottom;
        }
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Starting at i + 1 compares each pair once and no part with itself.
            for (size_t j = i + 1; j < boxes.size(); ++j)
                EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << kParts[i].name << " lies on " << kParts[j].name;
        }
        // Comes last, so the boxes above were measured with the menu closed.
        ExpectTheOpenMenuTidy(client, width, height);
    }
}

}  // namespace
