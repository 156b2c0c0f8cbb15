// A skeleton as its files describe it. Lengths are pixels with y up, angles degrees clockwise, times seconds.
//
// The skeleton file is JSON, or the same document packed by PackSkeleton. A parent comes before its children, and the
// slots are drawn in their order. Numbers may be left out, except in keys.
//   {"bones": [{"name": "arm", "parent": "body", "length": 30, "x": 0, "y": 0, "angle": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "hand", "bone": "arm", "picture": "fist", "red": 1, "green": 1, "blue": 1, "alpha": 1}],
//    "skins": {"default": {"fist": {"region": "bare fist", "x": 0, "y": 0, "angle": 0, "scaleX": 1, "scaleY": 1}}},
//    "animations": {"wave": {"events": [[0.5, "hello"]],
//                            "timelines": [{"bone": "arm", "value": "angle", "keys": [[0, 0], [1, 90]]},
//                                          {"slot": "hand", "value": "picture", "keys": [[0.5, "palm"]]}]}}}
// The atlas is JSON; its image lies beside it, and a region is left, top, width and height.
//   {"image": "hero.png", "regions": {"bare fist": [0, 0, 16, 16]}}
#pragma once

#include "Platform/Engine/Texture.h"

#include <map>
#include <optional>
#include <vector>

namespace Engine {

enum class SkeletonFormat { Json, Binary };

struct SkeletonData {
    /// Every value that can be animated: kValuesPerPart for each bone, then as many for each slot.
    using Pose = std::vector<float>;
    enum BoneValue { kX, kY, kAngle, kScaleX, kScaleY };
    enum SlotValue { kRed, kGreen, kBlue, kAlpha, kPicture };  ///< a picture's number; 0 is none
    static constexpr size_t kValuesPerPart = 5;

    struct Bone {
        std::optional<size_t> parent;
        float length = 0;
    };
    struct Picture {
        Rect region;
        Transform toBone;  ///< from a space with the region's middle at the origin
    };
    using Skin = std::map<int, Picture>;

    struct Key {
        float time;
        float value;
    };
    struct Timeline {
        size_t target = 0;  ///< index into the pose
        bool stepped = false;
        std::vector<Key> keys;  ///< at least one, in order of time

        /// Nothing before the first key.
        std::optional<float> Sample(float time) const;
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Animation {
        std::string name;
        float duration = 0;  ///< up to the last key or event
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };

    /// Nothing, and a logged error that names the file, when one is missing or damaged.
    static std::optional<SkeletonData> Load(const std::string& skeletonFile, SkeletonFormat format,
                                            const std::string& atlasFile);
    /// The transform of a bone's values, which start at `values`.
    static Transform ToTransform(const float* values);

    size_t FirstValueOfSlot(size_t slot) const { return (bones.size() + slot) * kValuesPerPart; }
    bool IsPictureValue(size_t index) const
    {
        return index >= FirstValueOfSlot(0) && index % kValuesPerPart == kPicture;
    }

    std::vector<Bone> bones;
    std::vector<size_t> slotBones;
    Pose restPose;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
    RefPtr<Texture> texture;
};

}  // namespace Engine
