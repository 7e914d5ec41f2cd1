/*
 * Value types for layout arithmetic in doubles. A Rect stores only origin and size and works out
 * its edges on demand, and an AffineTransform maps points directly and rectangles by way of their
 * corners. Transforms chain in reading order: the one concat is called on acts first. Operator ==
 * is exact throughout, so results that carry rounding need fuzzyEquals.
 */
#pragma once
// Points, sizes, rectangles and 2D affine transforms in design coordinates
// (y grows upwards, angles in degrees turn clockwise).
#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

struct Vec2 {
    double x = 0;
    double y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(double px, double py) : x(px), y(py) {}

    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(double s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(double s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(const Vec2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

    // hypot avoids the overflow that squaring a very large x or y would cause.
    double length() const { return std::hypot(x, y); }
    double distance(const Vec2& o) const { return (*this - o).length(); }
    bool isZero() const { return x == 0 && y == 0; }
    // Each axis is tested by itself, so with eps 1 the points (0, 0) and (1, 1) count as equal
    // though they lie 1.41 apart.
    bool fuzzyEquals(const Vec2& o, double eps) const {
        return std::abs(x - o.x) <= eps && std::abs(y - o.y) <= eps;
    }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Size() = default;
    constexpr Size(double w, double h) : width(w), height(h) {}
    constexpr Size operator*(double s) const { return {width * s, height * s}; }
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(double x, double y, double w, double h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    double getMinX() const { return origin.x; }
    double getMidX() const { return origin.x + size.width / 2; }
    double getMaxX() const { return origin.x + size.width; }
    double getMinY() const { return origin.y; }
    double getMidY() const { return origin.y + size.height / 2; }
    double getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    // Rectangles that only touch at an edge intersect.
    bool intersectsRect(const Rect& r) const {
        // Two rectangles are apart when one ends before the other begins on either axis. The
        // strict comparisons let x spans 0 to 10 and 10 to 20 intersect.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    // The smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const {
        double minX = std::min(getMinX(), r.getMinX());
        double minY = std::min(getMinY(), r.getMinY());
        double maxX = std::max(getMaxX(), r.getMaxX());
        double maxY = std::max(getMaxY(), r.getMaxY());
        // The far edges are turned back into extents: x spans 5 to 10 and 8 to 30 give x 5, width
        // 25. A rectangle of zero size still counts by its origin, so joining with a default Rect
        // stretches the result to (0, 0).
        return {minX, minY, maxX - minX, maxY - minY};
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

// x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static AffineTransform scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // Clockwise by `degrees`.
    static AffineTransform rotation(double degrees) {
        double r = degrees * std::numbers::pi / 180.0;
        // The minus sits on b because y grows upwards: at 90 degrees b is -1 and c is 1, so (1, 0)
        // goes to (0, -1), a clockwise turn.
        return {std::cos(r), -std::sin(r), std::sin(r), std::cos(r), 0, 0};
    }
    // Skew angles in degrees: x leans by skewX, y by skewY.
    static AffineTransform skewing(double skewXDeg, double skewYDeg) {
        // The order is a, b, c, d, so the y angle comes first: b adds x to y, c adds y to x. With
        // skewXDeg 45, (0, 1) goes to (1, 1).
        return {1,
                std::tan(skewYDeg * std::numbers::pi / 180.0),
                std::tan(skewXDeg * std::numbers::pi / 180.0),
                1,
                0,
                0};
    }

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const {
        // All four corners are needed, since after a turn any of them may be outermost. A 10 by 10
        // square turned by 45 degrees has a box about 14.14 each way, while two opposite corners
        // alone could give a height of 0.
        Vec2 p1 = apply(Vec2(r.getMinX(), r.getMinY()));
        Vec2 p2 = apply(Vec2(r.getMaxX(), r.getMinY()));
        Vec2 p3 = apply(Vec2(r.getMinX(), r.getMaxY()));
        Vec2 p4 = apply(Vec2(r.getMaxX(), r.getMaxY()));
        double minX = std::min({p1.x, p2.x, p3.x, p4.x});
        double maxX = std::max({p1.x, p2.x, p3.x, p4.x});
        double minY = std::min({p1.y, p2.y, p3.y, p4.y});
        double maxY = std::max({p1.y, p2.y, p3.y, p4.y});
        return {minX, minY, maxX - minX, maxY - minY};
    }
    // This transform followed by `then`.
    AffineTransform concat(const AffineTransform& then) const {
        const AffineTransform& t = then;
        // Order matters, because the first translation also passes through the second transform:
        // scaling by 2 and then moving by 5 takes x = 1 to 7, the reverse takes it to 12.
        return {a * t.a + b * t.c, a * t.b + b * t.d,          c * t.a + d * t.c,
                c * t.b + d * t.d, tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
    }
    // A singular transform inverts to the identity.
    AffineTransform invert() const {
        double det = a * d - b * c;
        // Guards the division below. Only an exact 0 is caught, such as a scale of 0 on one axis.
        if (det == 0) return identity();
        double k = 1.0 / det;
        // The new translation is the old one taken back through the inverted matrix. Scale 2 with
        // tx = 6 gives k = 0.25, a = 0.5 and tx = -3, so 1 goes to 8 and back to 1.
        return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
    }
    constexpr bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

}  // namespace engine
