/*
 * Plays a long session to fill the chat history, then counts the labels visible under the chat
 * window's content node. The count has to depend on the height of the box and not on the length of
 * the history.
 */
#include "tests/Classes/Support/LongPlay.h"
#include "Classes/Windows/Social/ChatWindow.h"
#include "Platform/Engine/Label.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"
#include "tests/Classes/Support/TestClient.h"

#include <gtest/gtest.h>

namespace {

int CountShownLabels(const Engine::Node& node)
{
    // A hidden node hides its whole subtree, so nothing below it is counted even if it is marked
    // visible itself.
    if (!node.IsVisible())
        return 0;
    int count = dynamic_cast<const Engine::Label*>(&node) ? 1 : 0;
    for (const auto& child : node.GetChildren())
        count += CountShownLabels(*child);
    return count;
}

}  // namespace

TEST(LongPlay, TheChatWindowDrawsOnlyTheLinesInItsBoxAfterALongPlay)
{
    TestClient client;
    client.EnterWorld();
    LongPlay play(client);
    play.Play(20);
    play.EndCompany();
    play.StandInSquare();

    ChatWindow* chat = ChatWindow::Find();
    ASSERT_NE(chat, nullptr);
    chat->SetVisibleM(true);
    client.Step(2);
    const RDWnd2DRichEditCL* content = chat->GetContent();
    ASSERT_NE(content, nullptr);
    ASSERT_GT(content->GetLineHeight(), 0);
    // The history holds hundreds of lines; a frame draws those in the box, each of a few pieces.
    const int linesInBox = content->GetHeight() / content->GetLineHeight() + 2;
    constexpr int kPiecesPerLine = 4;
    // The history must be much longer than the box, or there would be no lines left to keep
    // undrawn.
    EXPECT_GT(content->GetCurLine(), 3 * linesInBox);
    EXPECT_LE(CountShownLabels(*content->GetNode()), kPiecesPerLine * linesInBox);
}
