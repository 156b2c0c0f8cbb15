// How people stand, move, strike and fall.
#include "tools/ResourceBuilder/Painters/FigurePeople.h"

#include <algorithm>

namespace Resources {
namespace {

using enum Action;

// With straight legs the ankle is at 25 - 1 - 2 * 10 = 4, and the foot reaches 4.2 below it, so
// the sole rests on the ground.
constexpr float kHipHeight = 25;
constexpr float kSaddleHeight = 43;

// Angles for one limb, the same for left and right; MakeLimb mirrors the spread and gives the bend
// its direction.
struct LimbPose {
    float swing = 0;  ///< forwards
    float bend = 0;   ///< of the knee or the elbow
    float spread = 0;
};

// The defaults are the standing pose, and Stride and PoseOf add to them. In both arrays 0 is left
// and 1 is right.
struct Pose {
    float rise = 0;
    float advance = 0;
    float fall = 0;  ///< backwards
    float lean = 0;  ///< forwards
    float twist = 0;
    float weapon = 38;  ///< how far it tips forwards from upright
    std::array<LimbPose, 2> legs{{{0, 0, 5}, {0, 0, 5}}};
    std::array<LimbPose, 2> arms{{{0, 18, 20}, {8, 42, 24}}};
};

// The legs run half a turn apart, and each arm swings against the leg on its side. Adjusts the
// arms and weapon it finds, so it needs a fresh pose.
void Stride(Pose& pose, FigureMoment moment, float reach)
{
    for (size_t side = 0; side < 2; ++side) {
        const float lead = side == 0 ? 0 : 0.5f;
        pose.legs[side] = {reach * moment.Wave(lead) + reach / 4,
                           reach * (0.4f + std::max(0.0f, moment.Wave(lead + 0.3f))), 2};
        pose.arms[side].swing -= reach * moment.Wave(lead);
        pose.arms[side].bend += reach / 2;
    }
    // Highest as the legs pass, lowest as they part: 0.43 and -0.64 for a reach of 30.
    pose.rise = reach / 14 * (std::abs(moment.Wave(0.25f)) - 0.8f);
    pose.lean = reach * reach / 170;
    pose.twist = reach / 5 * moment.Wave();
    pose.weapon += reach / 4 * moment.Wave();
}

void Strike(Pose& pose, FigureMoment moment)
{
    // Wants four values, one per frame. A shorter list still compiles and gives 0 in the last
    // frames.
    const auto key = [moment](const float(&values)[4]) { return moment.Key(kAttack, values); };
    pose.arms[1] = {key({125, 150, 72, 28}), key({45, 15, 5, 10}), key({38, 32, 8, 8})};
    pose.arms[0] = {key({35, 45, -30, -20}), 40, 28};
    pose.weapon = key({-55, -8, 92, 125});
    pose.lean = key({-8, -2, 16, 12});
    pose.twist = key({-26, -14, 24, 28});
    pose.advance = key({-3, 0, 8, 7});
    pose.rise = key({0, 2, -3, -2});
    pose.legs = {{{key({12, 25, 42, 36}), key({10, 30, 36, 30}), 7}, {key({-8, -14, -26, -22}), 8, 7}}};
}

void Cast(Pose& pose, FigureMoment moment)
{
    const auto key = [moment](const float(&values)[4]) { return moment.Key(kCast, values); };
    pose.arms[1] = {key({55, 135, 100, 85}), key({70, 20, 5, 8}), key({25, 42, 22, 22})};
    pose.arms[0] = {key({45, 120, 88, 80}), key({80, 25, 5, 8}), key({10, 48, 14, 16})};
    pose.weapon = key({8, -10, 34, 30});
    pose.lean = key({4, -9, 9, 7});
    pose.rise = key({-1.5f, 2, -1, -1});
    pose.advance = key({0, -1, 3, 3});
    pose.legs = {{{key({8, 4, 24, 22}), key({16, 4, 20, 18}), 8}, {key({8, -4, -14, -12}), 10, 8}}};
}

// Key gives 0 outside its action, so each sum picks the values of the one that runs. `fall` must
// be set before the arms and the weapon, which use it.
void Suffer(Pose& pose, FigureMoment moment)
{
    pose.lean = moment.Key(kBeHit, {-17, -8}) + moment.Key(kDie, {-16, -10, 6, 8});
    pose.advance = moment.Key(kBeHit, {-4, -2}) + moment.Key(kDie, {-2, 2, 14, 22});
    pose.fall = moment.Key(kDie, {6, 36, 72, 88});
    pose.rise = moment.Key(kDie, {0, 1, 5, 6});
    const float fling = moment.Key(kBeHit, {42, 28}) + moment.Key(kDie, {45, 60, 70, 62});
    pose.arms = {{{40 - pose.fall / 2, 20, fling}, {40 - pose.fall / 2, 20, fling}}};
    pose.legs = {{{18, 22, 12}, {4, 6, 10}}};
    // Makes up for the falling hips: at the end 174 forwards less 88 backwards leaves the weapon
    // 86 from upright, nearly flat.
    pose.weapon = 38 + pose.fall * 1.55f;
}

void Ride(Pose& pose, FigureMoment moment)
{
    const bool moving = moment.Is(kRideMove);
    // The lead of a quarter turn matters: the two frames of kRideStand give 1 and -1, where
    // without it both would be 0.
    pose.rise = kSaddleHeight - kHipHeight + (moving ? 2 * moment.Wave(-0.1f) : 0.5f * moment.Wave(0.25f));
    pose.advance = -3;
    pose.lean = moving ? 10 : 0;
    pose.legs = {{{35, 45, 48}, {35, 45, 48}}};
    pose.arms = {{{35, 45, 10}, {20, 50, 30}}};
    pose.weapon = 20;
}

Pose PoseOf(FigureMoment moment)
{
    Pose pose;
    if (moment.Is(kWalk) || moment.Is(kRun)) {
        Stride(pose, moment, moment.Is(kRun) ? 48 : 30);
    } else if (moment.Is(kAttack)) {
        Strike(pose, moment);
    } else if (moment.Is(kCast)) {
        Cast(pose, moment);
    } else if (moment.IsHurt()) {
        Suffer(pose, moment);
    } else if (moment.IsRiding()) {
        Ride(pose, moment);
    } else {
        pose.lean = 1.2f * moment.Wave();
        pose.arms[0].spread += 2.5f * moment.Wave();
        pose.arms[1].bend += 3 * moment.Wave();
    }
    return pose;
}

// The lower half turns back by 0.4 of the spread. A `bendSign` of -1 folds it backwards, as a
// knee, and 1 forwards, as an elbow.
Skeleton::Limb MakeLimb(const Joint& socket, float side, const LimbPose& pose, float bone, float bendSign)
{
    const Joint upper = socket.Pitch(pose.swing).Roll(-side * pose.spread);
    const Joint lower = upper.Move({0, 0, -bone}).Roll(side * pose.spread * 0.4f).Pitch(bendSign * pose.bend);
    return {side, upper, lower, lower.Move({0, 0, -bone})};
}

}  // namespace

Skeleton::Skeleton(const Joint& root, FigureMoment when) : moment(when)
{
    const Pose pose = PoseOf(moment);
    // Falls about the point on the ground, then climbs to the hips, so the whole body tips over
    // its feet.
    hips = root.Move({0, pose.advance, pose.rise}).Pitch(pose.fall).Move({0, 0, kHipHeight});
    skirt = hips.Move({0, 0, 4}).Pitch(-pose.lean / 2).Scale({1, 1, moment.IsRiding() ? 0.55f : 1});
    chest = hips.Move({0, 0, 3}).Pitch(-pose.lean).Yaw(pose.twist);
    // The face is lifted, since we look down on it.
    head = chest.Move({0, 0, 21}).Yaw(-pose.twist * 0.7f).Pitch(7 + pose.lean / 2).Move({0, 1, 12});
    for (size_t i = 0; i < 2; ++i) {
        const float side = i == 0 ? -1 : 1;
        legs[i] = MakeLimb(hips.Move({side * 5, 0, -1}), side, pose.legs[i], kBone, -1);
        arms[i] = MakeLimb(chest.Move({side * 10.5f, 0, 17}), side, pose.arms[i], kArmBone, 1);
    }
    // Takes its direction from the hips, not the arm, so `weapon` alone sets the tilt however the
    // elbow bends.
    grip = hips.Yaw(pose.twist / 2).Pitch(-pose.weapon).Roll(moment.Is(kAttack) ? 10 : 20);
    // Needs the finished right arm, so it comes after the loop.
    grip.origin = arms[1].end.origin;
}

}  // namespace Resources
