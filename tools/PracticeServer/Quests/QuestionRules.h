// The picture question. Of eight pictures two are alike, and the player must touch those two before the time is up.
// Each answer is told in the system channel; asking for another picture starts the time again. It comes now and then
// to one who keeps on fighting, as automatic fighting does: after so many minutes of kills that follow each other
// without a long pause. The command "question WHO [SECONDS]" puts one at once.
#pragma once

#include "tools/PracticeServer/World/Timer.h"
#include "tools/PracticeServer/World/WorldRules.h"

namespace Practice {

class QuestionRules final : public WorldRules {
public:
    static constexpr int kDefaultSeconds = 30;
    /// Of steady fighting before a question, counted again from each question.
    static constexpr uint32_t kFightingMs = 10 * 60 * 1000;
    /// A longer time without a kill ends the fighting; the next kill starts it anew.
    static constexpr uint32_t kPauseMs = 2 * 60 * 1000;

    explicit QuestionRules(PracticeServer& server);

private:
    struct Question {
        bool open = false;
        int first = 0, second = 0;  // the cells that are alike
        uint16_t seed = 0;
        int seconds = kDefaultSeconds;
        Timer time;
        bool fighting = false;
        uint32_t fightingSince = 0, lastKill = 0;
    };

    void Ask(Player& player, int seconds);
    void OnKilled(Player& player);
    void OnAnswer(Player& player, const Proto::CaptchaAck& answer);
    /// Whether the masked point lies in the cell.
    static bool PointIn(const Question& question, int cell, int x, int y);
};

}  // namespace Practice
