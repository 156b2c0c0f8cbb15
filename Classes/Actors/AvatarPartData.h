// How many frames each action of an avatar part has (Setting/AvatarPartData.xml, read at first use).
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <vector>

class AvatarPartData : public T_Singleton<AvatarPartData> {
public:
    AvatarPartData();

    /// 0 when the pair is not listed.
    int GetAvatarActionFrameCount(int partId, int action) const;

private:
    struct Row {
        int firstId;
        int lastId;
        std::vector<int> frameCounts;  ///< by action
    };

    std::vector<Row> m_rows;  ///< a later row wins
};
