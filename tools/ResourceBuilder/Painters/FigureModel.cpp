/*
 * Draws figures by casting a ray at every sample, four to a pixel. Ovals and cones are stored as
 * one kind of shape: the points in a joint's space where x * x + y * y = a * z * z + b * z + c,
 * from `low` to 1 along z. Draw turns copies of them into screen space, joins the area to paint
 * and lets a DepthImage keep the nearest hit per sample. DrawOn then inks outlines, averages the
 * samples to pixels and paints them. A sample colour of 0 means that nothing shows there, be it
 * empty or masked.
 */
#include "tools/ResourceBuilder/Painters/FigureModel.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Resources {
namespace {

using Shape = FigureModel::Shape;

constexpr int kSamples = 2;  ///< along each side of a pixel
constexpr int kInkWidth = 2;
constexpr float kInkGap = 5.5f;  ///< the step in depth, in the figure's units, that gets a line
constexpr float kFarAway = -1e9f;
constexpr uint32_t kOpaque = 0xFF000000;
/// Towards the light, as seen on the screen: x right, y down, z to the viewer.
constexpr Vec3 kLight{-0.2f, -0.6f, 0.775f};

std::pair<float, float> SinCos(float degrees)
{
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    return {std::sin(radians), std::cos(radians)};
}

// Factors and lift must not be negative. The cap at 255 keeps a channel from running into the
// next: 200 * 1 + 60 becomes 255. The result is opaque and so never 0, which marks a sample
// without colour.
uint32_t Tinted(Rgb color, Vec3 factor, float lift)
{
    const auto channel = [&](int shift, float scale) {
        const float value = static_cast<float>(color >> shift & 0xFF) * scale + lift;
        return static_cast<uint32_t>(std::min(value, 255.0f)) << shift;
    };
    return kOpaque | channel(16, factor.x) | channel(8, factor.y) | channel(0, factor.z);
}

/// A cool shadow and a warm light with a soft border, and a sheen where the light falls straight.
uint32_t Shade(Rgb color, float light)
{
    constexpr Vec3 kShadow{0.66f, 0.63f, 0.76f};
    constexpr Vec3 kLit{1, 1, 0.98f};
    const float lit = std::clamp((light - 0.1f) * 3.5f, 0.0f, 1.0f);
    const float sheen = std::max(0.0f, light - 0.8f) * 130;
    return Tinted(color, kShadow + (kLit - kShadow) * lit, sheen);
}

/// Samples from `left` and `top` up to, but without, `right` and `bottom`.
struct Box {
    int left = 1 << 20;
    int top = 1 << 20;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return left >= right || top >= bottom; }
    Box Joined(const Box& box) const
    {
        return {std::min(left, box.left), std::min(top, box.top), std::max(right, box.right),
                std::max(bottom, box.bottom)};
    }
    Box Within(const Box& box) const
    {
        return {std::max(left, box.left), std::max(top, box.top), std::min(right, box.right),
                std::min(bottom, box.bottom)};
    }
};

/// Covers the shape and its outline, in whole pixels.
Box BoxOf(const Shape& shape)
{
    const Joint& joint = shape.joint;
    const auto span = [&](float Vec3::*axis) {
        const float middle = joint.origin.*axis + joint.z.*axis * (shape.low + 1) / 2;
        const float reach = shape.widest * std::hypot(joint.x.*axis, joint.y.*axis) +
                            std::abs(joint.z.*axis) * (1 - shape.low) / 2 + kInkWidth;
        // Rounds outwards to whole pixels, as DrawOn divides these numbers by kSamples: 13.2 to
        // 20.1 becomes 12 to 22.
        return std::pair(static_cast<int>(std::floor((middle - reach) / kSamples)) * kSamples,
                         static_cast<int>(std::ceil((middle + reach) / kSamples)) * kSamples);
    };
    const auto [left, right] = span(&Vec3::x);
    const auto [top, bottom] = span(&Vec3::y);
    return {left, top, right, bottom};
}

/// The nearest surface at every sample of a part of the picture.
class DepthImage {
public:
    explicit DepthImage(const Box& box)
        : m_box(box), m_width(box.right - box.left), m_height(box.bottom - box.top),
          m_samples(static_cast<size_t>(m_width * m_height))
    {}

    void Add(const Shape& shape);
    void DrawOn(cairo_t* cairo, float inkGap) const;

private:
    struct Sample {
        float depth = kFarAway;
        uint32_t color = 0;
    };

    size_t Index(int x, int y) const { return static_cast<size_t>(y * m_width + x); }
    uint32_t InkedColor(int x, int y, float inkGap) const;
    uint32_t PixelAt(int x, int y, float inkGap) const;

    Box m_box;
    int m_width;
    int m_height;
    std::vector<Sample> m_samples;
};

void DepthImage::Add(const Shape& shape)
{
    // The rows of the inverse of the shape's joint take a ray from the screen into the shape's own space.
    const Joint& joint = shape.joint;
    // The axes must span a volume to have an inverse, so a dome's radii and a cone's length must
    // not be 0.
    const float inverseVolume = 1 / joint.x.Dot(joint.y.Cross(joint.z));
    const Vec3 rowX = joint.y.Cross(joint.z) * inverseVolume;
    const Vec3 rowY = joint.z.Cross(joint.x) * inverseVolume;
    const Vec3 rowZ = joint.x.Cross(joint.y) * inverseVolume;
    // A step of 1 towards the viewer, in the shape's space. A distance along it is therefore a
    // difference in depth on the screen.
    const Vec3 ray{rowX.z, rowY.z, rowZ.z};
    const float square = ray.x * ray.x + ray.y * ray.y - shape.a * ray.z * ray.z;

    const Box box = BoxOf(shape).Within(m_box);
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            const Vec3 offset{static_cast<float>(x) + 0.5f - joint.origin.x,
                              static_cast<float>(y) + 0.5f - joint.origin.y, 0};
            const Vec3 p{rowX.Dot(offset), rowY.Dot(offset), rowZ.Dot(offset)};
            const float half = p.x * ray.x + p.y * ray.y - (shape.a * p.z + shape.b / 2) * ray.z;
            const float constant = p.x * p.x + p.y * p.y - (shape.a * p.z + shape.b) * p.z - shape.c;
            const float discriminant = half * half - square * constant;
            if (discriminant <= 0)
                continue;
            Sample& sample = m_samples[Index(x - m_box.left, y - m_box.top)];
            const float root = std::sqrt(discriminant);
            // Both hits are tried, because the nearer may lie beyond the ends of the shape, and
            // then its inside is seen. The sign of `square` decides which comes first, so the
            // depth test sorts them out.
            for (const float distance : {(root - half) / square, (-root - half) / square}) {
                const Vec3 hit = p + ray * distance;
                const float depth = joint.origin.z + distance;
                // Negated so that the NaN or infinity from a `square` of 0 is skipped as well.
                if (!(hit.z >= shape.low && hit.z <= 1 && depth > sample.depth))
                    continue;
                // A mask stops here: it takes the depth and clears the colour, so it hides what
                // lies behind it.
                sample = {depth, 0};
                if (shape.mask)
                    continue;
                // Normals turn with the rows of the inverse; the joint's own axes would tilt them
                // wrongly on unevenly scaled shapes.
                const Vec3 normal = (rowX * hit.x + rowY * hit.y - rowZ * (shape.a * hit.z + shape.b / 2)).Unit();
                const bool inside = normal.z < 0;
                sample.color = Shade(shape.color, inside ? 0 : normal.Dot(kLight));
            }
        }
    }
}

/// A sample just beside something much nearer belongs to that thing's outline.
uint32_t DepthImage::InkedColor(int x, int y, float inkGap) const
{
    constexpr std::pair<int, int> kAround[] = {{kInkWidth, 0}, {-kInkWidth, 0}, {0, kInkWidth}, {0, -kInkWidth}};
    const Sample& sample = m_samples[Index(x, y)];
    for (const auto& [dx, dy] : kAround) {
        const Sample& beside =
            m_samples[Index(std::clamp(x + dx, 0, m_width - 1), std::clamp(y + dy, 0, m_height - 1))];
        // The line falls on the farther sample, outside the nearer thing, for which BoxOf leaves
        // room. Empty samples are far away and so take the silhouette's line, while masks have no
        // colour and draw none.
        if (beside.color != 0 && beside.depth - sample.depth > inkGap)
            return Tinted(beside.color, {0.24f, 0.2f, 0.24f}, 10);
    }
    return sample.color;
}

uint32_t DepthImage::PixelAt(int x, int y, float inkGap) const
{
    // Samples are opaque or empty, so their mean is premultiplied. Two channels are summed at a time.
    static_assert(kSamples == 2);
    constexpr uint32_t kEvenChannels = 0x00FF00FF;
    uint32_t even = 0;
    uint32_t odd = 0;
    for (int sample = 0; sample < 4; ++sample) {
        const uint32_t color = InkedColor(2 * x + sample % 2, 2 * y + sample / 2, inkGap);
        even += color & kEvenChannels;
        odd += color >> 8 & kEvenChannels;
    }
    // Dividing by 4 pushes bits of the upper channel into the lower one's space, and the mask
    // removes them. Two covered samples of four give an alpha of 510 / 4 = 127.
    return (even >> 2 & kEvenChannels) | (odd >> 2 & kEvenChannels) << 8;
}

void DepthImage::DrawOn(cairo_t* cairo, float inkGap) const
{
    const int width = m_width / kSamples;
    const int height = m_height / kSamples;
    std::vector<uint32_t> pixels;
    pixels.reserve(static_cast<size_t>(width * height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(PixelAt(x, y, inkGap));
    }
    // Cairo draws from `pixels` without a copy, so the vector must stay alive and unchanged until
    // the surface is finished.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(pixels.data()),
                                                                   CAIRO_FORMAT_ARGB32, width, height, width * 4);
    cairo_set_source_surface(cairo, surface, m_box.left / kSamples, m_box.top / kSamples);
    cairo_paint(cairo);
    // The context still refers to the surface as its source, so destroying alone would leave it
    // holding memory that is freed on return.
    cairo_surface_finish(surface);
    cairo_surface_destroy(surface);
}

/// From the ground's space to samples on the screen, with depth growing towards the viewer.
Joint ViewOf(const FigureCamera& camera)
{
    const auto [sin, cos] = SinCos(camera.tilt);
    // Ground y runs up the screen and away, z up and nearer. A tilt of 90 looks straight down, 0
    // looks level.
    const Joint view{{1, 0, 0}, {0, -sin, -cos}, {0, -cos, sin}, Vec3{camera.footX, camera.footY, 0} * kSamples};
    return view.Scale(Vec3{1, 1, 1} * (camera.zoom * kSamples));
}

}  // namespace

Vec3 Vec3::Unit() const
{
    return *this * (1 / std::sqrt(std::max(Dot(*this), 1e-20f)));
}

// Positive angles raise the front.
Joint Joint::Pitch(float angle) const
{
    const auto [sin, cos] = SinCos(angle);
    return {x, y * cos + z * sin, z * cos - y * sin, origin};
}

// Positive angles lower the right side.
Joint Joint::Roll(float angle) const
{
    const auto [sin, cos] = SinCos(angle);
    return {x * cos - z * sin, y, z * cos + x * sin, origin};
}

// Positive angles turn to the left, seen from above.
Joint Joint::Yaw(float angle) const
{
    const auto [sin, cos] = SinCos(angle);
    return {x * cos + y * sin, y * cos - x * sin, z, origin};
}

// Steps of an eighth turn clockwise, seen from above: 2 faces along x.
Joint FigureModel::Facing(float direction)
{
    return Joint().Yaw(-45 * direction);
}

void FigureModel::Ball(const Joint& joint, Vec3 centre, float radius, Rgb color)
{
    Oval(joint, centre, {radius, radius, radius}, color);
}

void FigureModel::Oval(const Joint& joint, Vec3 centre, Vec3 radii, Rgb color)
{
    Dome(joint.Move(centre), radii, -1, color);
}

// Takes the unit sphere from height `cut` up and stretches it by the radii. A cut of -1 keeps it
// whole, 0 keeps the upper half, open below.
void FigureModel::Dome(const Joint& joint, Vec3 radii, float cut, Rgb color)
{
    m_shapes.push_back({joint.Scale(radii), -1, 0, 1, cut, 1, color});
}

void FigureModel::Cone(const Joint& joint, Vec3 from, float fromRadius, Vec3 to, float toRadius, Rgb color)
{
    const Vec3 axis = to - from;
    // Any direction square to the axis will do, but the cross product with a parallel one is zero,
    // so y stands in when the axis runs near x.
    const Vec3 across = axis.Cross(std::abs(axis.Unit().x) < 0.9f ? Vec3{1, 0, 0} : Vec3{0, 1, 0}).Unit();
    const Joint along{joint.Turn(across), joint.Turn(axis.Cross(across).Unit()), joint.Turn(axis), joint.Place(from)};
    const float slope = toRadius - fromRadius;
    // These terms give the squared radius for z from 0 to 1. Radii 4 and 2 make 4, -16 and 16:
    // halfway 1 - 8 + 16 = 9, a radius of 3.
    m_shapes.push_back({along, slope * slope, 2 * slope * fromRadius, fromRadius * fromRadius, 0,
                        std::max(fromRadius, toRadius), color});
}

void FigureModel::Rod(const Joint& joint, Vec3 from, float fromRadius, Vec3 to, float toRadius, Rgb color)
{
    Cone(joint, from, fromRadius, to, toRadius, color);
    // The balls close the cone's open ends and round the bends between rods.
    Ball(joint, from, fromRadius, color);
    Ball(joint, to, toRadius, color);
}

// Marks the shapes added so far; later ones still show.
void FigureModel::KeepAsMask()
{
    for (Shape& shape : m_shapes)
        shape.mask = true;
}

void FigureModel::Draw(cairo_t* cairo, int width, int height, const FigureCamera& camera) const
{
    const Joint view = ViewOf(camera);
    // A copy, so the model can be drawn again with another camera.
    std::vector<Shape> shapes = m_shapes;
    Box painted;
    for (Shape& shape : shapes) {
        const Joint& own = shape.joint;
        shape.joint = {view.Turn(own.x), view.Turn(own.y), view.Turn(own.z), view.Place(own.origin)};
        // Masks do not widen the area, and a model of masks alone paints nothing.
        if (!shape.mask)
            painted = painted.Joined(BoxOf(shape));
    }
    painted = painted.Within({0, 0, width * kSamples, height * kSamples});
    if (painted.IsEmpty())
        return;

    DepthImage image(painted);
    for (const Shape& shape : shapes)
        image.Add(shape);
    image.DrawOn(cairo, kInkGap * camera.zoom * kSamples);
}

}  // namespace Resources
