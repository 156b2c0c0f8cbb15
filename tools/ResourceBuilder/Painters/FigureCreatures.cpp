/*
 * Builds beasts and a horse out of ovals, rods and cones for one moment of an action. Starting
 * from a root on the ground, with x to the right, y ahead and z up, every creature chains joints
 * whose moves and turns carry on to whatever hangs from them. The moment supplies the motion:
 * values listed for an action through Key, and swaying through Wave. Boar, wolf and horse share
 * Trunk for the body's pose and AddLegs for the gait, while slime, spider and treant pose
 * themselves. Depth decides later what hides what, so parts may be added in any order.
 */
#include "tools/ResourceBuilder/Painters/FigureCreatures.h"

#include <algorithm>

namespace Resources {
namespace {

using enum Action;

// Factors that mirror a part: -1 for left or hind, 1 for right or front.
constexpr float kSides[] = {-1, 1};
constexpr Vec3 kHere{};
constexpr Rgb kDark = 0x241A26;
constexpr Rgb kIvory = 0xFFF6DE;

/// Draws back, leaps at its victim, and recoils from a blow.
Joint Lunge(const Joint& root, FigureMoment moment)
{
    // Moves along the root's own axes, so the leap goes wherever the creature faces: 5 back, then
    // up to 17 ahead, with a hop of 6 on the way.
    return root.Move(
        {0, moment.Key(kAttack, {-5, 6, 17, 7}) + moment.Key(kBeHit, {-6, -3}), moment.Key(kAttack, {0, 6, 2, 0})});
}

/// The middle of a beast's body, `height` above the ground; a dying beast rolls on to its side.
Joint Trunk(const Joint& root, FigureMoment moment, float height)
{
    const float fallen = moment.Key(kDie, {0.1f, 0.45f, 0.85f, 1});
    const float bob = moment.Wave() * (moment.Is(kRideMove) ? 2 : 0.7f);
    // The joint is raised first and then turned, so the turns are about the body's middle. With
    // `fallen` at 1 a trunk of height 30 lies near 15, rolled by 88 degrees.
    return Lunge(root, moment)
        .Move({0, 0, height * (1 - fallen / 2) + bob})
        .Roll(-88 * fallen)
        .Pitch(moment.Key(kAttack, {-6, 14, -9, -3}) + moment.Key(kBeHit, {10, 4}));
}

/// On the front of `socket`; shut in pain.
void AddEye(FigureModel& model, const Joint& socket, FigureMoment moment, float size, Rgb color)
{
    if (moment.IsHurt())
        return model.Oval(socket, kHere, {size * 1.3f, size * 0.6f, size * 0.4f}, kDark);
    model.Oval(socket, kHere, {size, size * 0.6f, size * 1.25f}, color);
    // Stands out of the eye, 0.45 + 0.38 against 0.6 of the size: a white glint on a dark eye, a
    // dark pupil on any other.
    model.Ball(socket, {size * 0.25f, size * 0.45f, size * 0.45f}, size * 0.38f, color == kDark ? 0xFFFFFF : kDark);
}

struct Legs {
    Vec3 socket;  ///< of the right front leg; the others mirror it
    // The length of the upper and of the lower half alike. It must fit the trunk's height and the
    // socket: for the boar 23 - 8 - 2 * 6 leaves 3 units for the foot.
    float bone;
    float thickness;
    Rgb color;
    Rgb foot;
};

void AddLegs(FigureModel& model, const Joint& trunk, FigureMoment moment, const Legs& legs)
{
    const float reach = moment.Is(kWalk) ? 28 : moment.Is(kRideMove) ? 38 : 0;
    const Vec3 bone{0, 0, -legs.bone};
    for (const float side : kSides) {
        for (const float end : kSides) {
            // Right front and left hind share a lead, and the other two are 0.5 away, so diagonal
            // pairs swing together.
            const float lead = side == end ? 0.1f : 0.6f;
            // A positive pitch swings a hanging leg ahead, so in an attack the front legs reach
            // out and the hind legs stretch back.
            const Joint upper = trunk.Move({side * legs.socket.x, end * legs.socket.y, legs.socket.z})
                                    .Pitch(reach * moment.Wave(lead) + end * moment.Key(kAttack, {0, 35, 20, 5}));
            // The angle is held at zero or below, so the knee bends backwards and never ahead.
            const Joint lower = upper.Move(bone).Pitch(-reach * std::max(0.0f, moment.Wave(lead + 0.25f)));
            model.Rod(upper, kHere, legs.thickness * 1.45f, bone, legs.thickness, legs.color);
            model.Cone(lower, kHere, legs.thickness, bone, legs.thickness * 0.9f, legs.color);
            model.Oval(lower, bone + Vec3{0, 0.8f, 0}, Vec3{1.1f, 1.35f, 0.85f} * legs.thickness, legs.foot);
        }
    }
}

}  // namespace

void AddSlime(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kJelly = 0xF7B83E;
    constexpr Rgb kSprout = 0x58B848;
    // The sum must stay above zero for the square root below; the deepest value, -0.68 in dying,
    // leaves about 0.32.
    const float stretch = 1 + 0.06f * moment.Wave() + moment.Key(kWalk, {-0.2f, 0.1f, 0.12f, 0.05f, 0, -0.15f}) +
                          moment.Key(kAttack, {-0.3f, 0.2f, 0.05f, -0.15f}) + moment.Key(kBeHit, {-0.25f, 0.1f}) +
                          moment.Key(kDie, {0.15f, -0.35f, -0.55f, -0.68f});
    // Keeps the volume: width * width * stretch is 1, so a stretch of 0.32 gives a width of about
    // 1.77.
    const float width = 1 / std::sqrt(stretch);
    // The last move comes after the scaling and shrinks with it, so the slime flattens towards the
    // ground and not towards its middle.
    const Joint body = Lunge(root, moment)
                           .Move({0, 0, moment.Key(kWalk, {0, 4, 10, 11, 6, 0})})
                           .Scale({width, width, stretch})
                           .Move({0, 0, 14});
    model.Oval(body, kHere, {19, 19, 16}, kJelly);
    model.Oval(body, {0, 0, -7}, {21, 21, 8}, kJelly);
    model.Rod(body, {0, 0, 15}, 1.2f, {0, 0, 21}, 1, kSprout);
    for (const float side : kSides) {
        model.Oval(body.Move({0, 0, 21}).Yaw(25).Roll(side * 62), {0, 0, 5}, {1.6f, 3.2f, 5.5f}, kSprout);
        // Turning the joint at the body's centre before moving out makes the eye lie on the skin
        // and face outwards.
        AddEye(model, body.Yaw(side * 22).Pitch(14).Move({0, 18.2f, 0}), moment, 2.8f, kDark);
        model.Oval(body.Yaw(side * 42), {0, 18.6f, 0}, {3, 1.2f, 1.7f}, 0xF4785E);
    }
    model.Oval(body, {0, 18.7f, -0.5f}, {2.8f, 1.2f, 1.3f + moment.Key(kAttack, {0, 2, 2.5f, 1})}, 0x8E2E52);
}

void AddBoar(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kHide = 0x9A6240;
    constexpr Rgb kBristles = 0x573424;
    const Joint trunk = Trunk(root, moment, 23);
    model.Oval(trunk, {0, -3, 0}, {15, 23, 14.5f}, kHide);
    AddLegs(model, trunk, moment, {{8, 12, -8}, 6, 3.6f, kHide, kDark});
    for (const float along : {-16.0f, -9.0f, -2.0f, 5.0f, 12.0f})
        model.Cone(trunk, {0, along, 10}, 5, {0, along - 5, 22 - std::abs(along - 3) / 4}, 0, kBristles);
    model.Rod(trunk, {0, -25, 4}, 1.3f, {3 * moment.Wave(), -31, 9}, 2, kBristles);

    // The head dips by 22 degrees, then tosses up to 24, which drives the tusks upwards.
    const Joint head = trunk.Move({0, 18, 1}).Pitch(moment.Key(kAttack, {-22, -12, 24, 8}));
    model.Oval(head, kHere, {12.5f, 12, 12}, kHide);
    model.Cone(head, {0, 6, -2}, 8, {0, 17, -3}, 5.4f, kHide);
    model.Oval(head, {0, 17, -3}, {5.8f, 2, 5.2f}, 0xF0A09A);
    for (const float side : kSides) {
        model.Ball(head, {side * 2.1f, 18.3f, -2.6f}, 1.2f, kBristles);
        model.Rod(head, {side * 5.5f, 12, -6}, 2, {side * 10, 15, -3}, 1.9f, kIvory);
        model.Cone(head, {side * 10, 15, -3}, 1.9f, {side * 10.5f, 17, 6}, 0, kIvory);
        model.Cone(head, {side * 7, -1, 8}, 4.4f, {side * 13, 0, 17}, 0.4f, kBristles);
        AddEye(model, head.Yaw(side * 34).Pitch(24).Move({0, 11.7f, 0}), moment, 1.9f, kDark);
    }
}

void AddWolf(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kFur = 0x8793A8;
    constexpr Rgb kBack = 0x59637A;
    constexpr Rgb kPale = 0xE9EDF2;
    const Joint trunk = Trunk(root, moment, 27);
    model.Rod(trunk, {0, -13, 0}, 8.5f, {0, 8, 0}, 10.5f, kFur);
    model.Oval(trunk, {0, -3, 5}, {7.6f, 18, 6.4f}, kBack);
    model.Oval(trunk, {0, 14, 0}, {9.5f, 8, 11}, kPale);
    AddLegs(model, trunk, moment, {{6, 12, -4}, 10, 2.9f, kFur, kPale});
    const Joint tail = trunk.Move({0, -19, 4}).Yaw(18 * moment.Wave()).Pitch(-22);
    model.Oval(tail, {0, -10, 0}, {4.6f, 12, 4.8f}, kBack);
    model.Cone(tail, {0, -16, 0}, 4.2f, {0, -26, 1}, 0, kPale);

    const Joint head = trunk.Move({0, 20, 11}).Pitch(moment.Key(kAttack, {-12, 12, -8, 0}));
    model.Oval(head, kHere, {10.5f, 9.5f, 9}, kFur);
    model.Rod(head, {0, 6, -2}, 4.8f, {0, 15, -2.6f}, 3, kPale);
    model.Ball(head, {0, 17.4f, -1.2f}, 2, kDark);
    // The lower jaw has a joint of its own, turned down from the head by up to 36 degrees to open
    // the mouth.
    model.Rod(head.Pitch(-moment.Key(kAttack, {12, 36, 24, 4})), {0, 4, -5}, 3.2f, {0, 13, -5.4f}, 1.9f, 0xD98A94);
    for (const float side : kSides) {
        model.Cone(head, {side * 5.5f, -1, 5}, 4.4f, {side * 8, -1, 18}, 0, kBack);
        model.Cone(head, {side * 7, 1, -3}, 4.8f, {side * 15, -2, -5}, 0, kPale);
        AddEye(model, head.Yaw(side * 32).Pitch(17).Move({0, 9.3f, 0}), moment, 1.9f, 0xFFD23C);
    }
}

void AddSpider(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kShell = 0x5D3F86;
    constexpr Rgb kMark = 0xF59A38;
    // Drives both the roll on to the back and the drawing in of the legs, so the two stay in step.
    const float curl = moment.Key(kDie, {0.1f, 0.4f, 0.8f, 1});
    const Joint trunk = Lunge(root, moment)
                            .Move({0, 4, 15 + moment.Wave()})
                            .Roll(170 * curl)
                            .Pitch(moment.Key(kAttack, {16, 26, -8, 0}) + moment.Key(kBeHit, {14, 5}));
    const Joint belly = trunk.Move({0, -17, 6});
    model.Oval(belly, kHere, {14, 16, 13}, kShell);
    // In the belly's scaled space its surface is a unit sphere. A mark 0.9 from the centre and
    // 0.15 thick just shows through the shell.
    for (const float along : {55.0f, 90.0f, 125.0f})
        model.Oval(belly.Scale({14, 16, 13}).Pitch(along), {0, 0.9f, 0}, {0.4f, 0.15f, 0.17f}, kMark);
    model.Oval(trunk, {0, 3, 0}, {10, 11, 8.5f}, 0x47306A);
    for (const float side : kSides) {
        AddEye(model, trunk.Move({side * 3.8f, 12.4f, 2.8f}).Yaw(-side * 20), moment, 2.4f, 0xFF5147);
        AddEye(model, trunk.Move({side * 6.8f, 8.6f, 5.2f}).Yaw(-side * 45), moment, 1.4f, 0xFF5147);
        model.Cone(trunk, {side * 3.4f, 12, -3}, 2.2f, {side * 2, 17, -9}, 0, kIvory);
        for (int pair = 0; pair < 4; ++pair) {
            // Neighbours on a side and opposite legs of a pair get different leads, so four legs
            // step in turn with the other four.
            const float lead = (pair % 2 == 0) == (side > 0) ? 0 : 0.5f;
            const float step = moment.Is(kWalk) ? 13 : 0;
            // The pairs point 38, 69, 100 and 131 degrees away from straight ahead. A walking leg
            // is lifted during part of its swing; a dying one bends 45 degrees towards the
            // underside.
            const Joint leg = trunk.Yaw(-side * (38 + 31 * static_cast<float>(pair) + step * moment.Wave(lead)))
                                  .Pitch(step * std::max(0.0f, -moment.Wave(lead + 0.25f)) - 45 * curl);
            const Vec3 knee{0, 22, 10};
            model.Rod(leg, {0, 7, 0}, 2.2f, knee, 2, kShell);
            model.Ball(leg, knee, 2.5f, kMark);
            // Before any curl the foot is 15 below the trunk, which is the trunk's own height, so
            // both numbers change together.
            model.Cone(leg, knee, 2.1f, {0, 34 - 16 * curl, -15 + 10 * curl}, 0.6f, 0x33234D);
        }
    }
}

void AddTreant(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kBark = 0x84593A;
    constexpr Rgb kDeepBark = 0x5C3C28;
    const float fall = moment.Key(kDie, {8, 34, 68, 84});
    const float stride = moment.Is(kWalk) ? moment.Wave() : 0;
    // The pitch is about the feet and tips the treant on to its back. The shift ahead, about 34 at
    // the end, keeps the fallen body near its spot, and the lift allows for the trunk's thickness.
    const Joint base = root.Move({0, fall * 0.4f, fall / 9}).Pitch(fall).Roll(4 * stride);
    // Bending apart from the base keeps the legs planted in an attack or a blow.
    const Joint trunk =
        base.Move({0, 0, 16})
            .Pitch(moment.Key(kAttack, {10, 14, -20, -10}) + moment.Key(kBeHit, {12, 5}) + moment.Wave());
    model.Rod(trunk, {0, 0, 8}, 14, {0, 0, 42}, 12, kBark);
    for (const float around : {62.0f, 110.0f, 155.0f, 205.0f, 250.0f, 298.0f})
        model.Rod(trunk.Yaw(around), {0, 12.5f, 3}, 2.8f, {2, 10.5f, 42}, 2, kDeepBark);
    model.Oval(trunk, {0, 12.4f, 15}, {6, 2, 2.6f + moment.Key(kAttack, {1, 3, 3, 1})}, kDark);
    model.Rod(trunk, {0, 12, 25}, 2.6f, {0, 17, 22}, 1.8f, kDeepBark);

    for (const float side : kSides) {
        const Joint eye = trunk.Yaw(-side * 27).Move({0, 12.2f, 28});
        model.Oval(eye, kHere, {3.9f, 1.2f, 3.9f}, kDark);
        AddEye(model, eye.Move({0, 0.8f, 0}), moment, 2.2f, 0xFFE14A);
        model.Rod(eye, {-side * 3.5f, 1.5f, 3}, 1.5f, {side * 4, 0, 5.5f}, 1.5f, kDeepBark);

        const Joint leg = base.Move({side * 8, 0, 20}).Pitch(side * 24 * stride);
        model.Rod(leg, kHere, 6.5f, {side * 3, 0, -15}, 5.5f, kBark);
        for (const float toe : {-50.0f, 10.0f, 70.0f})
            model.Cone(leg.Move({side * 3, 0, -15}).Yaw(-side * toe), kHere, 4.5f, {0, 13, -5}, 0.6f, kDeepBark);

        // The arms hang, so the pitch raises them ahead, up to 140 degrees. In walking an arm
        // swings against the leg on its own side.
        const Joint arm =
            trunk.Move({side * 12, 0, 30}).Pitch(moment.Key(kAttack, {90, 140, 60, 25}) - side * 18 * stride);
        const Vec3 elbow{side * 13, 0, -6};
        const Vec3 hand{side * 17, 7, -20};
        model.Rod(arm, kHere, 5, elbow, 3.8f, kBark);
        model.Rod(arm, elbow, 3.8f, hand, 3.4f, kBark);
        model.Oval(arm, elbow + Vec3{side * 2, 0, 4}, {5, 4, 3}, 0x6DBB4A);
        for (const float finger : {-5.0f, 0.0f, 5.0f})
            model.Cone(arm, hand, 2.4f, hand + Vec3{finger, 4, -10}, 0.3f, kDeepBark);
    }

    const Joint crown = trunk.Move({0, -4, 56}).Roll(2 * moment.Wave(0.2f));
    model.Oval(crown, {0, 0, 9}, {17, 16, 13}, 0x6DBB4A);
    for (int clump = 0; clump < 7; ++clump) {
        const Joint bough = crown.Yaw(static_cast<float>(clump) * 360 / 7).Move({0, 15, 0});
        model.Oval(bough, kHere, {11.5f, 10.5f, 9.5f}, clump % 2 == 0 ? 0x4C9A3E : 0x3C8440);
        model.Ball(bough, {3, 8, 5}, 2.2f, 0xF05A48);
    }
}

void AddHorse(FigureModel& model, const Joint& root, FigureMoment moment)
{
    constexpr Rgb kCoat = 0xC98A4E;
    constexpr Rgb kMane = 0x4E3022;
    const Joint trunk = Trunk(root, moment, 30);
    model.Rod(trunk, {0, -15, 0}, 11, {0, 12, 0}, 11, kCoat);
    AddLegs(model, trunk, moment, {{6.5f, 15, -5}, 11, 3.3f, kCoat, kMane});
    // An open cone around the trunk's radius of 11. The cloth at 11.5 and its borders at 11.8 must
    // keep this order to show.
    model.Cone(trunk, {0, -12, 0.6f}, 11.5f, {0, 6, 0.6f}, 11.5f, 0xB93434);
    for (const float edge : {-13.0f, 5.5f})
        model.Cone(trunk, {0, edge, 0.6f}, 11.8f, {0, edge + 1.6f, 0.6f}, 11.8f, 0xF2C24A);
    // The two parts of the tail meet here. The point rises from -2 to 4 in a ride, so the tail
    // streams.
    const Vec3 tail{2 * moment.Wave(0.2f), -31, moment.Is(kRideMove) ? 4.0f : -2.0f};
    model.Rod(trunk, {0, -24, 6}, 2.4f, tail, 4.6f, kMane);
    model.Cone(trunk, tail, 4.6f, tail + Vec3{0, -4, -15}, 0.5f, kMane);

    model.Rod(trunk, {0, 15, 3}, 8.5f, {0, 25, 19}, 6, kCoat);
    model.Rod(trunk, {0, 12, 10}, 3.4f, {0, 22, 25}, 3.8f, kMane);
    const Joint head = trunk.Move({0, 27, 21}).Pitch(-28 + 4 * moment.Wave(0.3f));
    model.Rod(head, kHere, 7.4f, {0, 11, -1}, 5, kCoat);
    model.Oval(head, {0, 13, -1}, {5.2f, 4.6f, 5}, 0xF3DFC4);
    model.Oval(head, {0, 1, 6.5f}, {3.4f, 5, 2.4f}, kMane);
    for (const float side : kSides) {
        model.Cone(head, {side * 4, -3, 4}, 2.6f, {side * 5.5f, -7, 13}, 0, kCoat);
        AddEye(model, head.Yaw(side * 58).Pitch(22).Move({0, 7.2f, 0}), moment, 1.7f, kDark);
    }
}

}  // namespace Resources
