// People: a posed skeleton, and the layers that are modelled on it.
#pragma once

#include "tools/ResourceBuilder/Painters/FigureModel.h"
#include "tools/ResourceBuilder/Painters/FigureMoment.h"

#include <array>

namespace Resources {

struct Skeleton {
    static constexpr float kBone = 10;  ///< each half of a leg
    static constexpr float kArmBone = 8;

    /// Both bones hang down from their joints.
    struct Limb {
        float side;  ///< -1 left, 1 right
        Joint upper;
        Joint lower;
        Joint end;
    };

    Skeleton(const Joint& root, FigureMoment moment);

    FigureMoment moment;
    Joint hips;
    Joint skirt;
    Joint chest;  ///< at the waist
    Joint head;   ///< at its centre
    Joint grip;   ///< a weapon points up from it
    std::array<Limb, 2> legs;
    std::array<Limb, 2> arms;
};

struct Outfit {
    enum Cut { kTunic, kArmour, kRobe, kCoat, kApron };

    Cut cut;
    Rgb cloth;
    Rgb trim;
    Rgb trousers;
    bool woman = false;
    Rgb skin = 0xFFD6B0;
    float build = 1;
};

enum class HairStyle { kShort, kSpiky, kTopknot, kLong, kPonytail, kBuns, kFringe };
enum class Weapon { kSword, kStaff, kCharmSword, kHammer, kBow };

void AddBody(FigureModel& model, const Skeleton& skeleton, const Outfit& outfit);
void AddHair(FigureModel& model, const Skeleton& skeleton, HairStyle style, Rgb color, Rgb ribbon);
void AddBeard(FigureModel& model, const Skeleton& skeleton, float length, Rgb color);
void AddPointedHat(FigureModel& model, const Skeleton& skeleton, Rgb color, Rgb band);
void AddHelmet(FigureModel& model, const Skeleton& skeleton);
void AddWeapon(FigureModel& model, const Skeleton& skeleton, Weapon kind, Rgb color, Rgb accent);
void AddShield(FigureModel& model, const Skeleton& skeleton);
void AddWings(FigureModel& model, const Skeleton& skeleton);

}  // namespace Resources
