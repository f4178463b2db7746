#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;

    Vec2 XY() const { return {x, y}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;
};

// An axis-aligned rectangle in screen pixels, origin bottom-left, y up.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    float Left() const { return x; }
    float Right() const { return x + width; }
    float Bottom() const { return y; }
    float Top() const { return y + height; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    Rect Intersect(const Rect& o) const {
        float left = std::fmax(x, o.x), bottom = std::fmax(y, o.y);
        float right = std::fmin(Right(), o.Right()), top = std::fmin(Top(), o.Top());
        return {left, bottom, std::fmax(0.f, right - left), std::fmax(0.f, top - bottom)};
    }
    friend bool operator==(const Rect& a, const Rect& b) = default;
};

// Colour with alpha, 0 to 255 per channel.
struct Color {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    friend bool operator==(Color a, Color b) = default;
};

inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

} // namespace engine
