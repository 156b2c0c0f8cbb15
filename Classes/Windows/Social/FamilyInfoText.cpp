/*
 * Clears the rich edit, then cuts the log at its line breaks and writes the pieces one by one.
 */
#include "Classes/Windows/Social/FamilyInfoText.h"

#include "Classes/App/Tools.h"
#include "Classes/Windows/Social/ChatLineWriter.h"
#include "Classes/Windows/Social/FriendChatLine.h"
#include "QVGUI/RichText/RDWnd2DRichEditCL.h"

namespace {

constexpr RDColor kInfoColor = 0xFFE8E0C8;

}  // namespace

void ShowFamilyInfo(RDWnd2DRichEditCL* edit, std::string_view log)
{
    if (!edit)
        return;
    edit->Clear();
    ChatLineWriter writer(*edit, kInfoColor);
    size_t begin = 0;
    while (begin < log.size()) {
        // The end of the log stands in for a missing last break: "a", break, "b" gives the ranges
        // 0 to 1 and 2 to 3. A break at the very end adds no empty line.
        const size_t end = std::min(log.find('\n', begin), log.size());
        std::string line(log.substr(begin, end - begin));
        Tools::RichEditLinkFilter(line, 0, Tools::kAllCodes);
        writer.Markup(line);
        writer.EndLine();
        begin = end + 1;
    }
    ScrollFriendChatToEnd(*edit);
}
