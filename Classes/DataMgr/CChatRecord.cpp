/*
 * Fills chat records so that sender and text fit their fixed arrays: both are cut at whole GBK
 * characters, to 31 and 255 bytes, before they are copied.
 */
#include "Classes/DataMgr/CChatRecord.h"

#include "Classes/App/Tools.h"
#include "Foundation/Text/FixedText.h"
#include "Foundation/Text/Gbk.h"

CChatRecord::CChatRecord(int lineChannel, ChatLineKind lineKind, std::string_view lineSender, std::string_view lineText)
    : channel(lineChannel), kind(lineKind)
{
    SetSender(lineSender);
    SetText(lineText);
}

void CChatRecord::SetSender(std::string_view value)
{
    CopyText(sender, GbkPrefix(value, sizeof sender - 1));
}

void CChatRecord::SetText(std::string_view value)
{
    CopyText(text, Tools::CutMarkup(value, kMaxTextBytes));
}
