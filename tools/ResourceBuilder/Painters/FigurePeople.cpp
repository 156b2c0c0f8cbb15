/*
 * Builds the people and what they wear or hold from simple solids placed on the joints of a posed
 * skeleton. The functions take joints that the Skeleton constructor has already bent, derive local
 * ones from them with Move, Yaw, Pitch, Roll and Scale, and append coloured shapes to the model;
 * nothing is drawn here. Apart from the model they share only constants, so a caller combines the
 * layers it wants. To get a layer by itself, add what lies beneath, call FigureModel::KeepAsMask,
 * then add the layer: the earlier shapes then merely hide what is behind them.
 */
#include "tools/ResourceBuilder/Painters/FigurePeople.h"

namespace Resources {
namespace {

// As an x offset, -1 is the left and 1 the right. A positive Yaw turns to the left, however, so
// Yaw(side * angle) lands on the opposite side; this matters as soon as the two sides are to
// differ.
constexpr float kSides[] = {-1, 1};
constexpr Vec3 kHere{};

constexpr Rgb kLeather = 0x6E4428;
constexpr Rgb kWood = 0x93602F;
constexpr Rgb kSteel = 0xC3CEDC;
constexpr Rgb kGold = 0xF2C24A;
constexpr Rgb kEye = 0x2A1C2C;
constexpr Rgb kWhite = 0xFFFFFF;
constexpr Rgb kRed = 0xD5382F;

// Features are placed by turning the head's joint and moving out along y, so that they follow the
// curve of the face. A hurt figure narrows its eyes to slits, loses their highlights and opens its
// mouth.
void AddFace(FigureModel& model, const Skeleton& skeleton, const Outfit& outfit)
{
    const Joint& head = skeleton.head;
    model.Oval(head, kHere, {14, 13, 13}, outfit.skin);
    for (const float side : kSides) {
        // The centre lies 12.5 out and the eye is 1.2 deep, so it reaches 13.7, while the head's
        // surface is at about 13.2 here. Much nearer to the centre, the eye would sink into the
        // skin.
        const Joint eye = head.Yaw(side * 25).Pitch(-7).Move({0, 12.5f, 0});
        if (skeleton.moment.IsHurt()) {
            model.Oval(eye, kHere, {2.9f, 1.2f, 0.9f}, kEye);
        } else {
            model.Oval(eye, kHere, {outfit.woman ? 2.3f : 1.9f, 1.2f, outfit.woman ? 3.2f : 2.8f}, kEye);
            // The offset to the right is the same for both eyes, not mirrored, as if one light
            // shone on them.
            model.Ball(eye, {0.6f, 0.9f, 1.2f}, 0.8f, kWhite);
        }
        if (outfit.woman)
            model.Oval(head.Yaw(side * 42).Pitch(-26), {0, 12.7f, 0}, {2.4f, 0.9f, 1.4f}, 0xFF9F98);
        model.Oval(head, {side * 13.6f, 0, -2}, {1.8f, 2, 2.8f}, outfit.skin);
    }
    model.Oval(head.Pitch(-32), {0, 12.6f, 0}, {1.7f, 0.7f, skeleton.moment.IsHurt() ? 1.6f : 0.7f}, 0xB5534C);
}

void AddLimbs(FigureModel& model, const Skeleton& skeleton, const Outfit& outfit)
{
    const bool armoured = outfit.cut == Outfit::kArmour;
    for (const Skeleton::Limb& leg : skeleton.legs) {
        model.Rod(leg.upper, kHere, 4.8f, {0, 0, -Skeleton::kBone}, 4, outfit.trousers);
        // Starts 3 below the knee, but the round end of radius 4.1 reaches back up past the joint,
        // so no gap opens when the knee bends.
        model.Rod(leg.lower, {0, 0, -3}, 4.1f, {0, 0, -Skeleton::kBone}, 3.4f, armoured ? kSteel : kLeather);
        model.Oval(leg.end, {0, 2, -1}, {3.8f, 6, 3.2f}, kLeather);
    }
    const Vec3 bone{0, 0, -Skeleton::kArmBone};
    for (const Skeleton::Limb& arm : skeleton.arms) {
        // Limbs hang on unscaled joints, so the build has to go into their radii; the trunk gets
        // it through its joint's scale instead.
        model.Rod(arm.upper, kHere, 4 * outfit.build, bone, 3.4f * outfit.build, outfit.cloth);
        if (outfit.cut == Outfit::kRobe || outfit.cut == Outfit::kCoat) {
            model.Cone(arm.lower, kHere, 3.4f, bone * 0.8f, 5.2f, outfit.cloth);
            // The cuff is wider than the sleeve beneath it (5 against about 4.6 at its upper
            // edge), else the sleeve would cover it. It ends at 6.8 of the arm's 8, which leaves
            // the hand showing.
            model.Cone(arm.lower, bone * 0.55f, 5, bone * 0.85f, 5.7f, outfit.trim);
        } else {
            model.Rod(arm.lower, kHere, 3.1f * outfit.build, bone * 0.7f, 3.1f, armoured ? kSteel : outfit.skin);
        }
        model.Ball(arm.end, kHere, 3.3f, outfit.skin);
        if (armoured) {
            // Hangs on the chest, at the height of the arm's socket, so the plate stays on the
            // shoulder while the arm swings.
            const Joint plate = skeleton.chest.Move({arm.side * 12, 0, 17}).Roll(arm.side * 25);
            model.Dome(plate, {6.8f, 6.4f, 5.6f}, -0.1f, kSteel);
            // The dome's lower edge is at -0.1 * 5.6 = -0.56; the trim lies around it as a rim.
            model.Oval(plate, {0, 0, -0.6f}, {7.4f, 7, 1.3f}, outfit.trim);
        }
    }
}

// `waist` must already be scaled to the trunk's build and depth, and `girth` is the trunk's radius
// there before that scale. The hem widens with the length: a man's robe with girth 9 ends at 9 + 2
// + 23 * 0.2 = 15.6.
void AddSkirt(FigureModel& model, const Joint& waist, const Outfit& outfit, float girth)
{
    const float length = outfit.cut == Outfit::kRobe ? 23 : outfit.cut == Outfit::kCoat ? 17 : outfit.woman ? 13 : 10;
    const float hem = girth + 2 + length * (outfit.woman ? 0.3f : 0.2f);
    model.Cone(waist, kHere, girth, {0, 0, -length}, hem, outfit.cloth);
    model.Cone(waist, {0, 0, 2.4f - length}, hem - 0.3f, {0, 0, -length - 0.3f}, hem + 0.6f, outfit.trim);
    // A narrow strip down the front. Its foremost point is 0.6 outside the cloth at the waist and
    // 1 at the hem; the rest of it is hidden inside.
    if (outfit.cut == Outfit::kRobe || outfit.cut == Outfit::kCoat)
        model.Cone(waist, {0, girth - 1.4f, 0}, 2, {0, hem - 2.6f, -length}, 3.6f, outfit.trim);
    // A narrower cone shifted forwards, so that only its front comes through the skirt. With girth
    // 9 it reaches 10 in front but just 4 behind, well inside the cloth.
    if (outfit.cut == Outfit::kApron)
        model.Cone(waist, {0, 3, -0.5f}, girth - 2, {0, 4.2f, 1 - length}, hem - 3.4f, outfit.trim);
}

void AddTrunk(FigureModel& model, const Skeleton& skeleton, const Outfit& outfit)
{
    // Makes the trunk shallower than it is wide. The skirt's joint gets the same factors on top of
    // its own scale, so that both meet at the belt.
    const Vec3 shape{outfit.build, 0.82f * outfit.build, 1};
    const Joint chest = skeleton.chest.Scale(shape);
    const float waist = outfit.woman ? 7.4f : 9;
    const float shoulders = outfit.woman ? 9.2f : 10.5f;
    model.Cone(chest, kHere, waist, {0, 0, 14}, shoulders, outfit.cloth);
    model.Oval(chest, {0, 0, 14}, {shoulders, shoulders, 7}, outfit.cloth);
    model.Oval(chest, {0, 0, 20}, {7.5f, 8, 2.6f}, outfit.trim);
    AddSkirt(model, skeleton.skirt.Scale(shape), outfit, waist);

    const bool sash = outfit.cut == Outfit::kRobe || outfit.cut == Outfit::kCoat;
    model.Cone(chest, kHere, waist + 0.9f, {0, 0, 3.6f}, waist + 1.1f, sash ? outfit.trim : kLeather);
    model.Oval(chest, {0, waist + 1, 1.8f}, {2.4f, 1.5f, 2.4f}, kGold);
    if (outfit.cut == Outfit::kArmour) {
        model.Oval(chest, {0, 1, 12}, {shoulders + 0.2f, shoulders + 1, 7.6f}, kSteel);
        model.Ball(chest, {0, shoulders + 1, 12}, 2.3f, outfit.trim);
        // Starts from the unscaled chest, as it needs a much flatter scale of its own. The
        // negative pitch swings the hanging end backwards, away from the legs.
        model.Cone(skeleton.chest.Move({0, -8, 19}).Pitch(-14).Scale({1, 0.25f, 1}), kHere, 8, {0, 0, -29}, 13,
                   outfit.cloth);
    } else if (outfit.cut == Outfit::kApron) {
        model.Cone(chest, {0, 2.5f, 3}, waist - 1.5f, {0, 3.6f, 14}, shoulders - 3, outfit.trim);
    } else {
        // Both strips end at the same point in the middle, 8 lower than they start, and so form a
        // V.
        for (const float side : kSides)
            model.Rod(chest, {side * 5, shoulders - 3, 18}, 1.4f, {0, shoulders - 0.6f, 10}, 1.3f, outfit.trim);
    }
}

// The blade's two cones meet at z = 33 with the same radius; change both together, or a step
// appears.
void AddSword(FigureModel& model, const Joint& grip, float width, Rgb blade, Rgb guard)
{
    model.Rod(grip, {0, 0, -6}, 1.4f, {0, 0, 4}, 1.4f, kLeather);
    model.Ball(grip, {0, 0, -7}, 2.2f, guard);
    // Turned half-way, so that the flat shows from the front and from the side.
    const Joint flat = grip.Yaw(-40).Scale({1, 0.5f, 1});
    model.Rod(flat, {-width - 2.5f, 0, 5}, 2, {width + 2.5f, 0, 5}, 2, guard);
    model.Cone(flat, {0, 0, 5}, width * 0.85f, {0, 0, 33}, width, blade);
    model.Cone(flat, {0, 0, 33}, width, {0, 0, 41}, 0, blade);
}

}  // namespace

void AddBody(FigureModel& model, const Skeleton& skeleton, const Outfit& outfit)
{
    AddLimbs(model, skeleton, outfit);
    AddTrunk(model, skeleton, outfit);
    AddFace(model, skeleton, outfit);
}

// `color` goes to the hair and `ribbon` to bands and ties; kShort and kFringe have none and ignore
// it.
void AddHair(FigureModel& model, const Skeleton& skeleton, HairStyle style, Rgb color, Rgb ribbon)
{
    const Joint& head = skeleton.head;
    if (style == HairStyle::kFringe) {
        // Pitched by 100 degrees, the dome points backwards and covers just the back of the head.
        // It rises to about 7.5 above the centre, which leaves the crown, at 13, bare.
        model.Dome(head.Move({0, -1, -2}).Pitch(100), {15.2f, 9.5f, 14.2f}, 0.1f, color);
        return;
    }
    // Tipping the cap back frees the forehead: its edge is about 8 above the head's centre in
    // front and 11 below it behind.
    model.Dome(head.Pitch(42), {15.4f, 14.6f, 14.6f}, -0.16f, color);
    // Locks along the cap's front edge. The outer ones sit lower (pitch 21.5 instead of 36) and
    // their lower ends fan outwards.
    for (const float lock : {-58.0f, -30.0f, 0.0f, 30.0f, 58.0f})
        model.Oval(head.Yaw(lock).Pitch(36 - std::abs(lock) / 4).Roll(lock / 3), {0, 12.4f, 0}, {4.2f, 2.6f, 4.8f},
                   color);

    // Moves the loose ends once to and fro per action; standing, the four frames give 0, 2, 0 and
    // -2.
    const float sway = 2 * skeleton.moment.Wave();
    switch (style) {
    case HairStyle::kSpiky:
        // The first pitch tilts the whole ring back, the yaw picks a place on it, and the last
        // pitch tips the spike outwards. In another order the spikes would not fan out around one
        // axis.
        for (const float around : {0.0f, 65.0f, 130.0f, 180.0f, 230.0f, 295.0f})
            model.Cone(head.Pitch(22).Yaw(around).Pitch(-36), {0, 0, 12}, 5.5f, {0, -2, 22}, 0, color);
        model.Cone(head.Pitch(20), {0, 0, 12}, 5.5f, {0, -2, 23}, 0, color);
        model.Cone(head.Pitch(14), {0, 0, 2.5f}, 15.6f, {0, 0, 5.8f}, 14.9f, ribbon);
        model.Rod(head, {0, -15, 0}, 2.2f, {sway + 2, -21, -9}, 1.3f, ribbon);
        break;
    case HairStyle::kTopknot:
        model.Ball(head, {0, -3, 19}, 5.2f, color);
        model.Oval(head, {0, -2.5f, 15}, {5.4f, 5.4f, 2.2f}, ribbon);
        model.Rod(head, {-9, -3, 19}, 0.9f, {9, -3, 20.5f}, 1.4f, kGold);
        break;
    case HairStyle::kLong:
        model.Oval(head, {sway / 3, -8, -9}, {13.5f, 7.5f, 17}, color);
        for (const float side : kSides)
            model.Rod(head, {side * 13, 3, 0}, 3, {side * 12.5f, 5, -15}, 1.8f, color);
        break;
    case HairStyle::kPonytail:
        model.Ball(head, {0, -9, 12.5f}, 3.8f, ribbon);
        // The tail's two pieces share the point {sway, -20, 4} and the radius 5.6, so they stay
        // joined while the tip swings twice as far.
        model.Rod(head, {0, -14, 15}, 5, {sway, -20, 4}, 5.6f, color);
        model.Cone(head, {sway, -20, 4}, 5.6f, {2 * sway, -19, -17}, 0.5f, color);
        break;
    case HairStyle::kBuns:
        for (const float side : kSides) {
            model.Ball(head, {side * 12, -2, 13}, 5.8f, color);
            // Lies four fifths of the way from the head's centre to the bun and is rolled to face
            // along that line, so it rings the bun's base.
            model.Oval(head.Move({side * 9.6f, -1.5f, 10.4f}).Roll(side * 42), kHere, {6.2f, 6.2f, 1.8f}, ribbon);
            model.Rod(head, {side * 15, -3, 8}, 1.2f, {side * 18 + sway / 2, -4, -7}, 1.7f, ribbon);
        }
        break;
    default:
        break;
    }
}

// Adds a moustache and brows in the same colour. The tip hangs 12 + `length` below the head's
// centre.
void AddBeard(FigureModel& model, const Skeleton& skeleton, float length, Rgb color)
{
    const Joint& head = skeleton.head;
    model.Oval(head, {0, 6.5f, -9}, {10, 7, 5.6f}, color);
    model.Cone(head, {0, 8, -10}, 6.5f, {0, 12, -12 - length}, 0.5f, color);
    for (const float side : kSides) {
        model.Rod(head, {side * 1.5f, 12.8f, -5}, 1.7f, {side * 7, 11.5f, -7.5f}, 1.2f, color);
        model.Rod(head, {side * 3, 12.3f, 3}, 1.1f, {side * 8, 10.4f, 2.8f}, 1.4f, color);
    }
}

void AddPointedHat(FigureModel& model, const Skeleton& skeleton, Rgb color, Rgb band)
{
    // Pitch comes before Move, so the hat shifts along its own tilted axis: up, and about 3
    // backwards.
    const Joint brim = skeleton.head.Pitch(20).Move({0, 0, 9});
    model.Oval(brim, kHere, {21, 20, 2}, color);
    model.Cone(brim, kHere, 13, {0, -1, 15}, 5, color);
    model.Rod(brim, {0, -1, 14.5f}, 5, {4, -7, 22}, 1.2f, color);
    model.Cone(brim, {0, 0, 1}, 13.2f, {0, -0.3f, 4.6f}, 11.4f, band);
}

void AddHelmet(FigureModel& model, const Skeleton& skeleton)
{
    const Joint crown = skeleton.head.Pitch(24);
    // Just clears the cap of hair, which is 15.4 by 14.6. Spikes, a topknot or buns would stick
    // out through it.
    model.Dome(crown, {15.6f, 15, 15.5f}, -0.1f, kSteel);
    model.Cone(crown, {0, 0, -1.5f}, 16, {0, 0, 1.5f}, 15.8f, kGold);
    model.Oval(crown, {0, -2, 16}, {2.6f, 10, 6}, kRed);
}

// `accent` colours a different part for each kind: the guard, the tassel, the orb or the string.
// The hammer ignores it.
void AddWeapon(FigureModel& model, const Skeleton& skeleton, Weapon kind, Rgb color, Rgb accent)
{
    const Joint& grip = skeleton.grip;
    switch (kind) {
    case Weapon::kSword:
        AddSword(model, grip, 3.8f, color, accent);
        break;
    case Weapon::kCharmSword:
        AddSword(model, grip, 2.5f, color, kGold);
        model.Rod(grip, {0, 0, -8}, 0.9f, {0, 3, -15}, 2.2f, accent);
        break;
    case Weapon::kStaff:
        model.Rod(grip, {0, 0, -22}, 1.3f, {0, 0, 31}, 1.9f, color);
        model.Ball(grip, {0, 0, 37}, 4.8f, accent);
        for (const float around : {0.0f, 120.0f, 240.0f})
            model.Rod(grip.Yaw(around), {0, 0, 29}, 1.8f, {0, 5.4f, 36}, 1, color);
        break;
    case Weapon::kHammer:
        model.Rod(grip, {0, 0, -7}, 1.6f, {0, 0, 20}, 1.6f, kWood);
        model.Rod(grip.Yaw(50), {0, -5, 21}, 5, {0, 5, 21}, 5, color);
        break;
    case Weapon::kBow:
        for (const float side : kSides) {
            model.Rod(grip, {2, 0, 0}, 1.9f, {0, -1, side * 14}, 1.6f, color);
            model.Rod(grip, {0, -1, side * 14}, 1.6f, {-6, -5, side * 25}, 1, color);
        }
        // The string's ends repeat the tips of the bow's limbs, so they have to change together.
        model.Cone(grip, {-6, -5, -25}, 0.4f, {-6, -5, 25}, 0.4f, accent);
        break;
    }
}

void AddShield(FigureModel& model, const Skeleton& skeleton)
{
    // Held near the left wrist. The outer face looks along -x, and the yaw turns it partly
    // forwards; each further layer reaches further out that way.
    const Joint face = skeleton.arms[0].lower.Move({-4, 1, -5}).Yaw(-35);
    model.Oval(face, kHere, {1.8f, 10.5f, 10.5f}, kSteel);
    model.Oval(face, {-1, 0, 0}, {2.2f, 8.6f, 8.6f}, kRed);
    model.Ball(face, {-2.4f, 0, 0}, 2.8f, kGold);
}

void AddWings(FigureModel& model, const Skeleton& skeleton)
{
    constexpr int kFeathers = 5;
    for (const float side : kSides) {
        // Sweeps the wing back by 32 degrees and beats it between 24 and 40 as the wave runs.
        const Joint root = skeleton.chest.Move({side * 4, -9, 14}).Yaw(-side * (32 + 8 * skeleton.moment.Wave()));
        for (int feather = 0; feather < kFeathers; ++feather) {
            const auto rank = static_cast<float>(feather);
            const float length = 21 - 2.6f * rank;
            // Centre and radius are both `length`, so each feather starts at the root and ends at
            // twice that: 42 for the first, 21.2 for the last. The small step backwards keeps
            // overlapping feathers from lying in one plane.
            model.Oval(root.Roll(side * (44 + 20 * rank)), {0, -0.4f * rank, length}, {4.4f, 1.5f, length},
                       feather % 2 == 0 ? kWhite : 0xD6E8FF);
        }
    }
}

}  // namespace Resources
