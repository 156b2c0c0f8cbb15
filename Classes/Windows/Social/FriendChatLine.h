// The lines of a one-to-one friend chat, as the chat window and its history pane write them. The partner's words are
// outside input: they keep only faces and item links, and names keep no code at all, so that a line can neither open
// nor run anything nor break the layout. Texts are GBK.
#pragma once

#include <string>
#include <string_view>

class RDWnd2DRichEditCL;
class RDWnd2DScrollBarVCL;

/// A header of the sender and the time, in the colour of whoever wrote it, then the words in white.
void WriteFriendChatLine(RDWnd2DRichEditCL& edit, std::string_view sender, const std::string& time,
                         std::string_view message);
/// Shows the last line, and moves the edit's scroll bar with it.
void ScrollFriendChatToEnd(RDWnd2DRichEditCL& edit);
/// Lets the bar and the edit find each other, as Tools::SetRichEditScrollBarPos expects. Either may be null.
void LinkFriendChatScrollBar(RDWnd2DRichEditCL* edit, RDWnd2DScrollBarVCL* bar);
