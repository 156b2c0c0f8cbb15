// One player's line in bubble mode: a portrait, a header, and the words in a bubble. The own lines are mirrored.
#pragma once

#include "Classes/DataMgr/CChatRecord.h"

#include <string>

class RDWnd2DImageCL;
class RDWnd2DRichEditCL;

class ChatBubbleRow {
public:
    /// Appends the row to `content`, whose user values give its measures. It is a rich edit named by `number`.
    static void Add(RDWnd2DRichEditCL& content, int number, const CChatRecord& record, const std::string& channelTag,
                    RDColor textColor);

private:
    enum Measure : int {
        kPortraitX = 1,
        kBubbleX,  // from the portrait
        kPortraitWidth,
        kPortraitHeight,
        kFirstPortraitImage,
        kPortraitFrameImage,
        kLevelBadgeImage,
        kBubbleMargin,
        kTextOffsetY,
    };

    /// The own player's numbers are taken as they are now.
    struct Speaker {
        std::string name;
        int sex, job, level, vipLevel;
    };

    ChatBubbleRow(RDWnd2DRichEditCL& content, int number, const CChatRecord& record);

    static Speaker SpeakerOf(const CChatRecord& record);
    int Get(Measure measure) const;
    /// Lines run between these two from now on, starting at that height.
    void SetTextArea(int left, int right, int y);

    void AddFaceButton();
    void AddHeader(const std::string& channelTag);
    /// Answers the bubble's bottom.
    int AddChatBubble(RDColor textColor);
    /// A voice line has no bubble; answers its bottom.
    int AddVoiceLine(RDColor textColor);
    void AddBubbleImages(const RDRect& bubble);
    RDWnd2DImageCL& AddImage(const char* name, uint32_t imageId, RDPoint position);

    RDWnd2DRichEditCL& m_content;
    RDWnd2DRichEditCL& m_box;
    const CChatRecord& m_record;
    const Speaker m_speaker;
    const bool m_own;
    const int m_width;
};
