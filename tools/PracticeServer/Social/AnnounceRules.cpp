#include "tools/PracticeServer/Social/AnnounceRules.h"

#include "Foundation/Text/StringHelper.h"
#include "Network/Protocol/Messages/NoticeMessages.h"

namespace Practice {

AnnounceRules::AnnounceRules(PracticeServer& server) : Rules(server)
{
    m_server.AddCommand("announce", [this](PracticeServer::Arguments words) {
        if (words.size() != 2)
            throw std::runtime_error("usage: announce TITLE TEXT");
        auto notice = MakeMessage<Proto::BoardMsgNtf>();
        notice.text1 = StringHelper::convertUTF8ToGBK(words[0]);
        notice.text2 = StringHelper::convertUTF8ToGBK(words[1]);
        m_server.SendToAll(notice);
        return std::string();
    });
}

}  // namespace Practice
