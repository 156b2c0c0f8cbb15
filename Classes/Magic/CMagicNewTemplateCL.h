// How one kind of magic looks, moves and sounds, and which further magics it sets off: 44 fields, each known to the
// files and the scripts by its start index. res/README.md describes the file format.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

class TiXmlElement;

class CMagicNewTemplateCL {
public:
    /// The fields that mean something to the client. The others are only kept for the scripts.
    enum Field : int {
        kId = 0,
        kImage = 1,  ///< of the first frame; 0 shows nothing
        kFrames = 2,
        kFrameTime = 3,
        kLifeTime = 4,  ///< 0 plays the frames once, a negative one lasts until it is deleted
        kSpeed = 5,     ///< pixels a second; a magic that has one flies, and ends on arrival
        kArc = 6,       ///< how far a flight rises on its way
        kHeight = 7,    ///< above the ground
        kLayer = 8,
        kScale = 9,  ///< in percent
        kFadeTime = 10,
        kAdditive = 11,
        kRotates = 12,  ///< the picture points to the right, and is turned towards the target
        kChildCount = 30,
        kName = 31,
        kStartSound = 47,
        kEndSound = 63,
        kChildIds = 111,
        kChildMoments = 127,
        kChildDelays = 143,
        kChildPlaces = 159,
    };
    enum Layer : int { kAboveBodies = 0, kAmongBodies = 1, kOnGround = 2 };
    enum Moment : int { kAtEnd = 0, kAtStart = 1 };

    struct Child {
        int templateId;
        int moment;
        int delay;
        bool reversed;  ///< runs from the target to the emitter
    };

    using Value = std::variant<int32_t, uint32_t, bool, std::string, std::vector<int32_t>, std::vector<std::string>>;

    explicit CMagicNewTemplateCL(const TiXmlElement& element);
    CMagicNewTemplateCL(const CMagicNewTemplateCL&) = delete;
    CMagicNewTemplateCL& operator=(const CMagicNewTemplateCL&) = delete;
    ~CMagicNewTemplateCL();

    /// Null for an index at which no field starts. Texts are GBK; a list of numbers has kChildCount entries, up to 16.
    const Value* GetField(int index) const;
    template <class T = int32_t>
    const T& Get(Field field) const
    {
        return std::get<T>(m_fields.at(field));
    }
    std::vector<Child> GetChildren() const;

private:
    std::map<int, Value> m_fields;
};
