// Small figures put together from balls, rods and cones, and their cel-shaded, outlined picture.
// A figure's x points to its right, y forwards and z upwards; a unit is about a pixel; angles are degrees.
#pragma once

#include <cstdint>
#include <vector>

using cairo_t = struct _cairo;

namespace Resources {

using Rgb = uint32_t;

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    Vec3 operator+(Vec3 v) const { return {x + v.x, y + v.y, z + v.z}; }
    Vec3 operator-(Vec3 v) const { return {x - v.x, y - v.y, z - v.z}; }
    Vec3 operator*(float factor) const { return {x * factor, y * factor, z * factor}; }
    float Dot(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Cross(Vec3 v) const { return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x}; }
    Vec3 Unit() const;
};

/// A place with axes of its own. Each operation gives a further joint, relative to this one.
struct Joint {
    Vec3 x{1, 0, 0};
    Vec3 y{0, 1, 0};
    Vec3 z{0, 0, 1};
    Vec3 origin;

    Vec3 Turn(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
    Vec3 Place(Vec3 point) const { return origin + Turn(point); }

    Joint Move(Vec3 by) const { return {x, y, z, Place(by)}; }
    Joint Scale(Vec3 by) const { return {x * by.x, y * by.y, z * by.z, origin}; }
    /// Swings what hangs down forwards, and what stands up backwards.
    Joint Pitch(float angle) const;
    /// Tips what stands up to the right.
    Joint Roll(float angle) const;
    /// Turns the front to the left.
    Joint Yaw(float angle) const;
};

struct FigureCamera {
    float footX;  ///< where the figure's origin lies in the picture
    float footY;
    float zoom = 1;
    float tilt = 24;  ///< how far it looks down
};

class FigureModel {
public:
    /// The root of a figure that faces one of the eight directions, 0 being up the screen.
    static Joint Facing(float direction);

    void Ball(const Joint& joint, Vec3 centre, float radius, Rgb color);
    void Oval(const Joint& joint, Vec3 centre, Vec3 radii, Rgb color);
    /// The part of an oval above `cut`, which runs from -1 (its bottom) to 1.
    void Dome(const Joint& joint, Vec3 radii, float cut, Rgb color);
    /// Open at both ends.
    void Cone(const Joint& joint, Vec3 from, float fromRadius, Vec3 to, float toRadius, Rgb color);
    /// A cone with round ends.
    void Rod(const Joint& joint, Vec3 from, float fromRadius, Vec3 to, float toRadius, Rgb color);

    /// All shapes so far are drawn in another layer: here they only hide what lies behind them.
    void KeepAsMask();
    void Draw(cairo_t* cairo, int width, int height, const FigureCamera& camera) const;

    /// In its joint's space, the surface x^2 + y^2 = a z^2 + b z + c between z = `low` and z = 1.
    struct Shape {
        Joint joint;
        float a;
        float b;
        float c;
        float low;
        float widest;
        Rgb color;
        bool mask = false;
    };

private:
    std::vector<Shape> m_shapes;
};

}  // namespace Resources
