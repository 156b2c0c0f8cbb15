/*
 * Keeps one table of frame numbers and one of row lengths for each inner id, both created on first
 * request and shared with their holders. GetAvatarActionList fills the pair from the counts in
 * AvatarPartData. UpdataActionList later rewrites the same two objects according to the textures
 * that exist, so whoever holds them sees the change without asking again.
 */
#include "Classes/Actors/AvatarPartCachePool.h"

#include "Classes/Actors/AvatarPartData.h"
#include "Classes/App/GameStatus.h"
#include "Foundation/Drawing/ICanvas.h"

#include <algorithm>

namespace {

constexpr uint32_t kIdLimit = 40000;
constexpr int64_t kImagesPerPart = 100000;

// Two actions run on past their last picture; another has a fixed length among the new avatars.
constexpr int kActionWithOneMore = 6;
constexpr int kActionWithTwoMore = 7;
constexpr int kNewAvatarAction = 1;
constexpr int kNewAvatarFrames = 6;

int FrameNumber(int action, int direction, int frame)
{
    // Action 7, direction 2, frame 5 gives 7205; the digits stay apart because a row holds fewer
    // than 100 frames.
    return action * 1000 + direction * 100 + frame;
}

int FrameCountOf(int innerId, int action)
{
    return AvatarPartData::GetInstance()->GetAvatarActionFrameCount(innerId, action);
}

/// The entries of a row: the action's frames and those added to it, as far as the row holds them.
int ListedFrames(int action, int frameCount)
{
    if (frameCount <= 0)
        return 0;
    const int added = action == kActionWithTwoMore ? 2 : action == kActionWithOneMore ? 1 : 0;
    // The real frames are capped before the extra ones are added, so the sum never exceeds the
    // row: 29 frames of action 7 give min(29, 28) + 2 = 30.
    return std::min(frameCount, AvatarActionList::kMaxFrames - added) + added;
}

/// Lists those of the first `frames` frames of each direction that `isKept(direction, frame)` accepts.
void ListFrames(AvatarActionList& list, AvatarActionListCount& counts, int action, int frames, auto isKept)
{
    for (int direction = 0; direction < AvatarActionList::kDirections; ++direction) {
        auto& row = list.m_frames[action][direction];
        // Clears what a longer earlier listing may have left behind the new end.
        std::ranges::fill(row, 0);
        int count = 0;
        for (int frame = 0; frame < frames; ++frame) {
            // Kept frames are packed to the front: if frame 1 of 3 is refused, the row starts with
            // frames 0 and 2 and its count is 2.
            if (isKept(direction, frame))
                row[count++] = FrameNumber(action, direction, frame);
        }
        counts.m_counts[action][direction] = count;
    }
}

}  // namespace

int AvatarPartCachePool::GetInnerAvatarID(int id)
{
    // 7345 becomes 7000, 8050 stays, 8700 becomes 8100. Folding a folded id again must change
    // nothing, because GetAvatarActionList passes its inner id to a getter that folds too.
    switch (const int family = id / 1000) {
    case 7:
    case 26:
        return family * 1000;
    case 8:
        return std::min(id, 8100);
    case 9:
        return 9100;
    case 25:
        return 25001;
    default:
        return id;
    }
}

void AvatarPartCachePool::FillAction(AvatarActionList& list, AvatarActionListCount& counts, int action, int frameCount)
{
    ListFrames(list, counts, action, ListedFrames(action, frameCount), [](int, int) { return true; });
}

std::shared_ptr<AvatarActionList> AvatarPartCachePool::GetAvatarActionList(ICanvas*, uint32_t id, uint32_t)
{
    if (id >= kIdLimit)
        return nullptr;
    const int innerId = GetInnerAvatarID(id);
    auto& list = m_lists[innerId];
    if (list)
        return list;

    list = std::make_shared<AvatarActionList>();
    // These counts may have been handed out before, still all zero; filling the same object brings
    // their holders up to date.
    const auto counts = GetAvatarActionListCount(innerId);
    for (int action = 0; action < AvatarActionList::kActions; ++action) {
        const bool isFixed = action == kNewAvatarAction && GameStatus::GetInstance()->m_newAvatar;
        FillAction(*list, *counts, action, isFixed ? kNewAvatarFrames : FrameCountOf(innerId, action));
    }
    return list;
}

std::shared_ptr<AvatarActionListCount> AvatarPartCachePool::GetAvatarActionListCount(uint32_t id)
{
    if (id >= kIdLimit)
        return nullptr;
    auto& counts = m_counts[GetInnerAvatarID(id)];
    if (!counts)
        counts = std::make_shared<AvatarActionListCount>();
    return counts;
}

void AvatarPartCachePool::UpdataActionList(ICanvas* canvas, uint32_t code)
{
    // The last decimal digit is dropped before folding: 70123 gives 7012, then 7000.
    const int innerId = GetInnerAvatarID(code / 10);
    // Uses find, since operator[] would leave a null entry for a part never requested, and the
    // loop below dereferences the entry.
    const auto list = m_lists.find(innerId);
    if (!canvas || list == m_lists.end())
        return;
    for (int action = 0; action < AvatarActionList::kActions; ++action) {
        const int frameCount = FrameCountOf(innerId, action);
        const auto hasPicture = [&](int direction, int frame) {
            // An added frame shows the last real one.
            const int shown = FrameNumber(action, direction, std::min(frame, frameCount - 1));
            // The constant is 64 bits wide, which keeps the product from overflowing: 39999 x
            // 100000 is beyond a 32-bit int.
            return canvas->IsTextureExist(innerId * kImagesPerPart + shown);
        };
        // A refresh adds no frame to the other long action.
        const int frames = action == kActionWithTwoMore ? ListedFrames(action, frameCount)
                                                        : std::min(frameCount, AvatarActionList::kMaxFrames);
        ListFrames(*list->second, *GetAvatarActionListCount(innerId), action, frames, hasPicture);
    }
}
