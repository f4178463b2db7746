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

const TextBlock& Text::Layout(Vec2 box, FontMetrics& metrics) const {
    TextStyle style = Style();
    if (cache.box != box || cache.metrics != &metrics || cache.text != text ||
        !SameStyle(cache.style, style)) {
        cache.block = FitText(text, style, box, metrics);
        cache.text = text;
        cache.style = style;
        cache.box = box;
        cache.metrics = &metrics;
    }
    return cache.block;
}

float Text::PreferredHeight(float width, FontMetrics& metrics) const {
    TextStyle style = Style();
    int size = bestFit ? maxSize : fontSize;
    return LayoutText(text, style, size, width, metrics).size.y;
}

} // namespace engine
