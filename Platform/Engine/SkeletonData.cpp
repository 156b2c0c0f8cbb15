/*
 * Loads a skeleton and its atlas into SkeletonData, and evaluates its timelines and bone
 * transforms. Load parses both files and hands them to a SkeletonReader, atlas first, because
 * skins look up its regions. The reader replaces names with indexes into flat arrays as it goes,
 * so a thing must be read before it is referred to. Whatever is amiss throws, and Load turns that
 * into a logged error and no result.
 */
#include "Platform/Engine/SkeletonData.h"

#include "Platform/Engine/FileSystem.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SkeletonDocument.h"
#include "Platform/Engine/TextureCache.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

// Also keeps out infinities and NaN, which a packed file can hold as float bits.
constexpr double kLargestNumber = 1e6;

struct ValueName {
    const char* name;
    float rest;
};
using ValueNames = std::array<ValueName, SkeletonData::kValuesPerPart>;
// The order must match BoneValue, as kSlotValues must match SlotValue: a value's place here is its
// offset within the pose.
constexpr ValueNames kBoneValues = {{{"x", 0}, {"y", 0}, {"angle", 0}, {"scaleX", 1}, {"scaleY", 1}}};
constexpr ValueNames kSlotValues = {{{"red", 1}, {"green", 1}, {"blue", 1}, {"alpha", 1}, {"picture", 0}}};

void Require(bool condition, const std::string& otherwise)
{
    if (!condition)
        throw std::runtime_error(otherwise);
}

float ToNumber(const Json::Value& value)
{
    // NaN fails this comparison, and so does an absent array element, which is null and not
    // numeric.
    Require(value.isNumeric() && std::abs(value.asDouble()) <= kLargestNumber, "a number is missing or too large");
    return value.asFloat();
}

template <class Value>
const Value& Resolve(const std::map<std::string, Value>& known, const Json::Value& name)
{
    const auto found = known.find(name.asString());
    Require(found != known.end(), "nothing is named \"" + name.asString() + '"');
    return found->second;
}

std::string ReadWhole(const std::string& file)
{
    auto bytes = FileSystem::ReadFile(file);
    Require(bytes.has_value(), "it cannot be read");
    return std::move(*bytes);
}

/// Turns names into indexes. A value of the wrong JSON type throws, as everything else that is amiss.
class SkeletonReader {
public:
    void ReadAtlas(const Json::Value& atlas, const std::string& folder)
    {
        for (const std::string& name : atlas["regions"].getMemberNames()) {
            const Json::Value& box = atlas["regions"][name];
            m_regions[name] = {ToNumber(box[0]), ToNumber(box[1]), ToNumber(box[2]), ToNumber(box[3])};
        }
        m_data.texture = TextureCache::Get().Load(folder + atlas["image"].asString());
        Require(bool(m_data.texture), "its image cannot be loaded");
    }

    // Call once, after ReadAtlas, since it moves the data out. Bones come before slots because the
    // pose holds all bone values first, and both come before the animations, whose targets depend
    // on the final number of bones.
    SkeletonData ReadSkeleton(const Json::Value& document)
    {
        for (const Json::Value& bone : document["bones"])
            ReadBone(bone);
        Require(!m_data.bones.empty(), "it has no bones");
        for (const Json::Value& slot : document["slots"]) {
            // The index is taken before the push, so it is that of the slot about to be added.
            m_slots[slot["name"].asString()] = m_data.slotBones.size();
            m_data.slotBones.push_back(Resolve(m_bones, slot["bone"]));
            ReadValues(slot, kSlotValues, m_data.restPose);
        }
        for (const std::string& name : document["skins"].getMemberNames())
            m_data.skins[name] = ReadSkin(document["skins"][name]);
        for (const std::string& name : document["animations"].getMemberNames())
            m_data.animations[name] = ReadAnimation(name, document["animations"][name]);
        return std::move(m_data);
    }

private:
    int PictureNumber(const std::string& name)
    {
        // Numbers start at 1, as 0 means no picture. emplace keeps the number of a known name, so
        // slots, skins and timelines that name the same picture agree on it.
        return name.empty() ? 0 : m_pictures.emplace(name, m_pictures.size() + 1).first->second;
    }

    float ReadValue(const Json::Value& value, const ValueName& kind)
    {
        // Compares addresses, not names, so `kind` must refer to an element of the tables
        // themselves. A copy of the picture entry would be read as a number.
        return &kind == &kSlotValues[SkeletonData::kPicture] ? PictureNumber(value.asString()) : ToNumber(value);
    }

    void ReadValues(const Json::Value& part, const ValueNames& kinds, SkeletonData::Pose& pose)
    {
        // Adds exactly kValuesPerPart values, with the rest value for what is left out; the index
        // arithmetic on poses relies on that.
        for (const ValueName& kind : kinds)
            pose.push_back(part.isMember(kind.name) ? ReadValue(part[kind.name], kind) : kind.rest);
    }

    void ReadBone(const Json::Value& source)
    {
        SkeletonData::Bone bone{.length = ToNumber(source.get("length", 0))};
        // Resolved before this bone's own name is entered, so a parent has a lower index than its
        // child and no cycle can arise.
        if (source.isMember("parent"))
            bone.parent = Resolve(m_bones, source["parent"]);
        m_bones[source["name"].asString()] = m_data.bones.size();
        m_data.bones.push_back(bone);
        ReadValues(source, kBoneValues, m_data.restPose);
    }

    SkeletonData::Skin ReadSkin(const Json::Value& source)
    {
        SkeletonData::Skin skin;
        for (const std::string& name : source.getMemberNames()) {
            SkeletonData::Pose placement;
            ReadValues(source[name], kBoneValues, placement);
            // A skin is looked up by picture number, so the same picture can have another region
            // and placement in each skin.
            skin[PictureNumber(name)] = {Resolve(m_regions, source[name]["region"]),
                                         SkeletonData::ToTransform(placement.data())};
        }
        return skin;
    }

    SkeletonData::Timeline ReadTimeline(const Json::Value& source)
    {
        const bool ofBone = source.isMember("bone");
        const ValueNames& kinds = ofBone ? kBoneValues : kSlotValues;
        const auto kind = std::ranges::find(kinds, source["value"].asString(), &ValueName::name);
        Require(kind != kinds.end(), "a timeline moves an unknown value");
        const size_t first = ofBone ? Resolve(m_bones, source["bone"]) * SkeletonData::kValuesPerPart
                                    : m_data.FirstValueOfSlot(Resolve(m_slots, source["slot"]));

        // With two bones, the picture of slot 1 is value (2 + 1) * 5 + 4 = 19 of the pose.
        SkeletonData::Timeline timeline{.target = first + (kind - kinds.begin())};
        // Picture numbers are mere labels: a blend halfway from 2 to 6 would give the unrelated
        // picture 4.
        timeline.stepped = m_data.IsPictureValue(timeline.target);
        for (const Json::Value& key : source["keys"])
            timeline.keys.push_back({ToNumber(key[0]), ReadValue(key[1], *kind)});
        // Sample searches by halves and needs the order, and ReadAnimation takes the last key
        // without looking. Equal times are allowed.
        Require(!timeline.keys.empty() && std::ranges::is_sorted(timeline.keys, {}, &SkeletonData::Key::time),
                "a timeline's keys are missing or out of order");
        return timeline;
    }

    SkeletonData::Animation ReadAnimation(const std::string& name, const Json::Value& source)
    {
        SkeletonData::Animation animation{.name = name};
        for (const Json::Value& timeline : source["timelines"]) {
            animation.timelines.push_back(ReadTimeline(timeline));
            animation.duration = std::max(animation.duration, animation.timelines.back().keys.back().time);
        }
        for (const Json::Value& event : source["events"]) {
            animation.events.push_back({ToNumber(event[0]), event[1].asString()});
            // Must come before the sort, while back() is still the event just added. With the last
            // key at 1 and an event at 1.5, the duration is 1.5.
            animation.duration = std::max(animation.duration, animation.events.back().time);
        }
        // Stable, so events at the same time stay in the file's order.
        std::ranges::stable_sort(animation.events, {}, &SkeletonData::Event::time);
        return animation;
    }

    SkeletonData m_data;
    std::map<std::string, Rect> m_regions;
    std::map<std::string, size_t> m_bones;
    std::map<std::string, size_t> m_slots;
    std::map<std::string, int> m_pictures;
};

}  // namespace

std::optional<SkeletonData> SkeletonData::Load(const std::string& skeletonFile, SkeletonFormat format,
                                               const std::string& atlasFile)
{
    try {
        SkeletonReader reader;
        // Keeps the separator: "a/hero.json" gives "a/". Without one, npos + 1 wraps to 0 and the
        // folder is empty.
        const std::string folder = atlasFile.substr(0, atlasFile.find_last_of("/\\") + 1);
        reader.ReadAtlas(ParseSkeletonJson(ReadWhole(atlasFile)), folder);
        const std::string bytes = ReadWhole(skeletonFile);
        return reader.ReadSkeleton(format == SkeletonFormat::Json ? ParseSkeletonJson(bytes) : UnpackSkeleton(bytes));
    } catch (const std::exception& error) {
        // Both files are named: a region that a damaged atlas lost shows only while the skeleton is read.
        LogError("Cannot use the skeleton %s with the atlas %s: %s", skeletonFile.c_str(), atlasFile.c_str(),
                 error.what());
        return std::nullopt;
    }
}

// Reads kValuesPerPart floats from `values`. The order of the two factors matters, since turning
// and unequal scaling do not commute.
Transform SkeletonData::ToTransform(const float* values)
{
    const float radians = values[kAngle] * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return Transform{cosine, -sine, sine, cosine, values[kX], values[kY]} *
           Transform{.a = values[kScaleX], .d = values[kScaleY]};
}

std::optional<float> SkeletonData::Timeline::Sample(float time) const
{
    // The first key later than `time`, so of several keys at the same time the last one counts.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin())
        return std::nullopt;
    const Key& last = next[-1];
    if (stepped || next == keys.end())
        return last.value;
    // Here last.time <= time < next->time, so the divisor is above zero. Keys (0, 0) and (1, 90)
    // give 22.5 at 0.25.
    return std::lerp(last.value, next->value, (time - last.time) / (next->time - last.time));
}

}  // namespace Engine
