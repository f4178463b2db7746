#include "engine/UI/Text.h"

namespace engine {

namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.font == b.font && a.fontSize == b.fontSize && a.bestFit == b.bestFit && a.minSize == b.minSize &&
           a.maxSize == b.maxSize && a.richText == b.richText && a.wrap == b.wrap &&
           a.lineSpacing == b.lineSpacing && a.color == b.color;
}

} // namespace

TextStyle Text::Style() const {
    return {font, fontSize, bestFit, minSize, maxSize, richText, wrap, lineSpacing, color};
}

bool Text::Cache::Holds(const std::u16string& newText, const TextStyle& newStyle, Vec2 newBox,
                        const FontMetrics& newMetrics) const {
    return box == newBox && metrics == &newMetrics && text == newText && SameStyle(style, newStyle);
}

void Text::Cache::Keep(const std::u16string& newText, const TextStyle& newStyle, Vec2 newBox,
                       const FontMetrics& newMetrics) {
    text = newText;
    style = newStyle;
    box = newBox;
    metrics = &newMetrics;
}

const TextBlock& Text::Layout(Vec2 box, FontMetrics& metrics) const {
    TextStyle style = Style();
    if (!cache.Holds(text, style, box, metrics)) {
        cache.block = FitText(text, style, box, metrics);
        cache.Keep(text, style, box, metrics);
    }
    return cache.block;
}

float Text::PreferredHeight(float width, FontMetrics& metrics) const {
    TextStyle style = Style();
    Vec2 box{width, 0};
    if (!preferred.Holds(text, style, box, metrics)) {
        preferred.block = LayoutText(text, style, bestFit ? maxSize : fontSize, width, metrics);
        preferred.Keep(text, style, box, metrics);
    }
    return preferred.block.size.y;
}

} // namespace engine
