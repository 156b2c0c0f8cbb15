// The frame numbers of every action and direction of an avatar part, made once and shared by all who wear the part.
#pragma once

#include "Foundation/Core/T_Singleton.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class ICanvas;

struct AvatarActionList {
    static constexpr int kActions = 25;
    static constexpr int kDirections = 8;
    static constexpr int kMaxFrames = 30;

    int32_t m_frames[kActions][kDirections][kMaxFrames] = {};  // action x 1000 + direction x 100 + frame
};

/// How many entries of each row of an AvatarActionList are filled.
struct AvatarActionListCount {
    int32_t m_counts[AvatarActionList::kActions][AvatarActionList::kDirections] = {};
};

class AvatarPartCachePool : public T_Singleton<AvatarPartCachePool> {
public:
    /// Families of parts share the frames of one member.
    static int GetInnerAvatarID(int id);

    /// Both are null for an id of 40,000 or more.
    std::shared_ptr<AvatarActionList> GetAvatarActionList(ICanvas* canvas, uint32_t id, uint32_t unused = 0);
    std::shared_ptr<AvatarActionListCount> GetAvatarActionListCount(uint32_t id);
    /// Rebuilds the existing table of part `code / 10` from the frames whose picture exists.
    void UpdataActionList(ICanvas* canvas, uint32_t code);

    /// Lists one action in every direction, from the number of frames that the avatar data gives it.
    static void FillAction(AvatarActionList& list, AvatarActionListCount& counts, int action, int frameCount);

private:
    std::unordered_map<int, std::shared_ptr<AvatarActionList>> m_lists;  // both by inner id
    std::unordered_map<int, std::shared_ptr<AvatarActionListCount>> m_counts;
};
