/*
 * Turns one XML element into typed values keyed by start index, and serves them by index or as
 * child records. The constructor walks a table of field runs, finds each attribute by name or
 * number, and converts it by the run's kind. It fills the map before it enters the template in the
 * registry, which the destructor leaves again. The four child lists share one length, taken from a
 * count field that has to be parsed before them.
 */
#include "Classes/Magic/CMagicNewTemplateCL.h"

#include "Foundation/Core/RecordRegistry.h"
#include "Foundation/Serialize/Xml.h"
#include "Foundation/Text/Gbk.h"

#include <algorithm>
#include <cstdlib>

namespace {

using Template = CMagicNewTemplateCL;

constexpr int kListLength = 16;
constexpr size_t kTextBytes = 63;
constexpr size_t kListTextBytes = 15;

enum class Kind { Int, Unsigned, Flag, Text, IntList, TextList };

/// Fields of one kind that follow each other, `stride` indices apart.
struct FieldRun {
    int first;
    int count;
    int stride;
    Kind kind;
};
// The order matters: index 30, the child count, has to come before the number lists at 111, which
// are cut to it. {111, 4, 16} stands for 111, 127, 143 and 159. The kind fixes the type that Get
// must ask for: index 1 needs Get<uint32_t>.
constexpr FieldRun kFieldRuns[] = {
    {0, 1, 1, Kind::Int},        {1, 1, 1, Kind::Unsigned},    {2, 9, 1, Kind::Int},     {11, 2, 1, Kind::Flag},
    {13, 15, 1, Kind::Int},      {28, 2, 1, Kind::Flag},       {30, 1, 1, Kind::Int},    {31, 5, 16, Kind::Text},
    {111, 4, 16, Kind::IntList}, {175, 2, 64, Kind::TextList}, {303, 2, 16, Kind::Text},
};

constexpr std::pair<int, const char*> kFieldNames[] = {
    {Template::kId, "ID"},
    {Template::kImage, "Image"},
    {Template::kFrames, "Frames"},
    {Template::kFrameTime, "FrameTime"},
    {Template::kLifeTime, "LifeTime"},
    {Template::kSpeed, "Speed"},
    {Template::kArc, "Arc"},
    {Template::kHeight, "Height"},
    {Template::kLayer, "Layer"},
    {Template::kScale, "Scale"},
    {Template::kFadeTime, "FadeTime"},
    {Template::kAdditive, "Additive"},
    {Template::kRotates, "Rotates"},
    {Template::kChildCount, "ChildCount"},
    {Template::kName, "Name"},
    {Template::kStartSound, "StartSound"},
    {Template::kEndSound, "EndSound"},
    {Template::kChildIds, "ChildIDs"},
    {Template::kChildMoments, "ChildMoments"},
    {Template::kChildDelays, "ChildDelays"},
    {Template::kChildPlaces, "ChildPlaces"},
};

std::string ReadAttribute(const TiXmlElement& element, int index)
{
    // The name wins over the number: index 30 is looked up as "ChildCount" first and as "Field30"
    // after that. A field missing from the name table has only its number.
    for (const auto& [field, name] : kFieldNames) {
        if (field == index && element.Attribute(name))
            return element.Attribute(name);
    }
    return XmlAttribute(&element, ("Field" + std::to_string(index)).c_str());
}

int32_t ToInt(const std::string& text)
{
    // Goes through 64 bits so that an unsigned value keeps its bits: "4294967295" becomes -1 here
    // and 4294967295 again in the cast for Kind::Unsigned. Text that does not start with a number
    // gives 0.
    return static_cast<int32_t>(std::strtoll(text.c_str(), nullptr, 10));
}

/// Always kListLength entries.
std::vector<std::string> ToTextList(const std::string& text)
{
    std::vector<std::string> entries;
    for (const auto& entry : GbkSplit(text, ','))
        entries.emplace_back(GbkPrefix(entry, kListTextBytes));
    entries.resize(kListLength);
    return entries;
}

std::vector<int32_t> ToIntList(const std::string& text, int length)
{
    std::vector<int32_t> numbers;
    for (const std::string& entry : ToTextList(text))
        numbers.push_back(ToInt(entry));
    // "3,7" with a length of 3 gives 3, 7 and 0, since the missing entries are empty texts. A
    // length of 20 is held to 16 and a negative one to 0.
    numbers.resize(static_cast<size_t>(std::clamp(length, 0, kListLength)));
    return numbers;
}

}  // namespace

CMagicNewTemplateCL::CMagicNewTemplateCL(const TiXmlElement& element)
{
    const auto parse = [this](Kind kind, const std::string& text) -> Value {
        switch (kind) {
        case Kind::Int:
            return ToInt(text);
        case Kind::Unsigned:
            return static_cast<uint32_t>(ToInt(text));
        case Kind::Flag:
            return ToInt(text) != 0;
        case Kind::Text:
            return std::string(GbkPrefix(text, kTextBytes));
        case Kind::IntList:
            return ToIntList(text, Get(kChildCount));
        case Kind::TextList:
            break;
        }
        return ToTextList(text);
    };
    for (const FieldRun& run : kFieldRuns) {
        for (int index = run.first; index < run.first + run.count * run.stride; index += run.stride)
            m_fields.emplace(index, parse(run.kind, ReadAttribute(element, index)));
    }
    RegistryOf<CMagicNewTemplateCL>().Enter(this);
}

CMagicNewTemplateCL::~CMagicNewTemplateCL()
{
    RegistryOf<CMagicNewTemplateCL>().Erase(this);
}

const CMagicNewTemplateCL::Value* CMagicNewTemplateCL::GetField(int index) const
{
    const auto found = m_fields.find(index);
    return found != m_fields.end() ? &found->second : nullptr;
}

std::vector<CMagicNewTemplateCL::Child> CMagicNewTemplateCL::GetChildren() const
{
    using List = std::vector<int32_t>;
    // Only the ids are counted; the other lists are indexed without a check because the
    // constructor cut them to the same length.
    const List& ids = Get<List>(kChildIds);
    std::vector<Child> children;
    for (size_t i = 0; i < ids.size(); ++i) {
        children.push_back(
            {ids[i], Get<List>(kChildMoments)[i], Get<List>(kChildDelays)[i], Get<List>(kChildPlaces)[i] != 0});
    }
    return children;
}
