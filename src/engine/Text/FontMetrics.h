#pragma once

#include <string>
#include <string_view>

namespace engine {

// How wide a run of text is and how tall a line, for laying texts out. The SDL back end measures
// with the real font; headless runs use ApproximateFontMetrics.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual float Advance(const std::string& font, int size, bool bold, std::u16string_view run) = 0;
    virtual float LineHeight(const std::string& font, int size) = 0;
};

// A stand-in with the proportions of a sans-serif face, so layouts without a window come out close
// to what the window shows.
class ApproximateFontMetrics : public FontMetrics {
public:
    float Advance(const std::string& font, int size, bool bold, std::u16string_view run) override;
    float LineHeight(const std::string& font, int size) override;
};

} // namespace engine
