#pragma once

#include "engine/Scene/Component.h"
#include "engine/Text/TextLayout.h"
#include "engine/UI/Alignment.h"

#include <string>

namespace engine {

// A text in the object's rect: UTF-16, rich-text colour and bold tags, line breaks, word wrap and
// best fit.
class Text : public ComponentOf<Text> {
public:
    std::u16string text;
    std::string font = "Fonts/DejaVuSans";
    int fontSize = 32;
    bool bestFit = false;
    int minSize = 10; // best fit
    int maxSize = 40; // best fit
    Alignment alignment = Alignment::MiddleCenter;
    Color color{255, 255, 255, 255};
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    bool raycastTarget = false;

    TextStyle Style() const;
    // The lines as drawn in a box of `box`; remembered until the text, its style, the box or the
    // metrics change.
    const TextBlock& Layout(Vec2 box, FontMetrics& metrics) const;
    // The height the text needs at `width` (at its largest best-fit size).
    float PreferredHeight(float width, FontMetrics& metrics) const;

private:
    // What a result was computed from; the layout pass asks every frame, the answer rarely changes.
    struct Cache {
        std::u16string text;
        TextStyle style;
        Vec2 box{-1, -1};
        const FontMetrics* metrics = nullptr;
        TextBlock block;

        bool Holds(const std::u16string& text, const TextStyle& style, Vec2 box,
                   const FontMetrics& metrics) const;
        void Keep(const std::u16string& text, const TextStyle& style, Vec2 box, const FontMetrics& metrics);
    };
    mutable Cache cache;
    mutable Cache preferred; // box is (width, 0); block holds the preferred layout
};

} // namespace engine
