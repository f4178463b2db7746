#pragma once

#include "engine/Core/Math.h"
#include "engine/Text/FontMetrics.h"
#include "engine/UI/Alignment.h"

#include <string>
#include <vector>

namespace engine {

// A stretch of one line in one colour and weight.
struct TextRun {
    std::u16string text;
    Color color;
    bool bold = false;
    float x = 0; // from the line's left end
    float width = 0;
};

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0;
};

// A text broken into lines at a font size, ready to draw or to measure.
struct TextBlock {
    int fontSize = 0;
    float lineHeight = 0;
    std::vector<TextLine> lines;
    Vec2 size; // the width of the widest line, the height of all lines
};

struct TextStyle {
    std::string font;
    int fontSize = 32;
    bool bestFit = false;
    int minSize = 10;
    int maxSize = 40;
    bool richText = true;
    bool wrap = true;
    float lineSpacing = 1;
    Color color;
};

// Splits `<color=#rrggbb>`, `<color=#rrggbbaa>` and `<b>` tags into runs; anything else is kept
// as written, tags that do not close included.
std::vector<TextRun> ParseRichText(std::u16string_view text, Color baseColor, bool richText);

// Breaks the text at line breaks and, when wrapping, at spaces so that no line is wider than
// `width` (a single word wider than the box stays whole on its line).
TextBlock LayoutText(std::u16string_view text, const TextStyle& style, int fontSize, float width,
                     FontMetrics& metrics);

// Best fit: the largest size from the style's minimum to its maximum at which the text fits the
// box; at the minimum the text is laid out anyway and may overflow. Without best fit, the style's
// own size.
TextBlock FitText(std::u16string_view text, const TextStyle& style, Vec2 box, FontMetrics& metrics);

// Where line `line` of the block starts when the block is aligned in a box of `box`: x from the
// box's left edge, y down from its top edge.
Vec2 LineOrigin(const TextBlock& block, size_t line, Vec2 box, Alignment alignment);

} // namespace engine
