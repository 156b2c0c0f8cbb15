// The picture question of the server: the player touches two of the eight cells within the time limit, and sends
// them, or asks for another picture.
#pragma once

#include "Classes/Windows/Activity/RDBitImage.h"
#include "Classes/Windows/Common/GameWnd.h"

#include <string_view>

class QuestionWnd final : public GameWnd {
public:
    explicit QuestionWnd(const std::string& name);

    /// A new picture: what was chosen on the old one is forgotten.
    void SetDrawBitImageInfo(int seed, int length, const unsigned char* data, int timeLimit);
    void UpDatedataM() override;

    std::array<int, 2> GetSelect() const { return m_nSelect; }

    /// Answers the server's question with the two cells and the answer bytes; Proto::kCaptchaNewPicture in both
    /// cells and no answer asks for another picture.
    static void SendAnswer(uint8_t cell1, uint8_t cell2, std::string_view answer);

private:
    void BitImage_OnLButtonUp(EventDataD& event);
    void Send_OnLButtonUp();
    void Change_OnLButtonUp();
    void ClearChoice();

    std::unique_ptr<DrawBitImageInfo> m_info = std::make_unique<DrawBitImageInfo>();
    std::array<int, 2> m_nSelect{RDBitImage::kNone, RDBitImage::kNone};
    int m_nClickCount = 0;
    int m_nTimeLimit = 0;
    uint32_t m_nStartTick = 0;
    bool m_bTimeOut = false;
    std::array<int, 4> m_nClickPos{};
    std::string m_changeLabel;  // as the script names it; a time-out renames the button until the next picture
};
