#include "engine/Text/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool ParseHexColor(std::u16string_view hex, Color& color) {
    if (hex.size() != 6 && hex.size() != 8)
        return false;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
        int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return false;
        channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

// A word or the gap after it, in the style it is drawn in.
struct Piece {
    std::u16string text;
    Color color;
    bool bold;
    bool space;
    bool lineBreak;
};

std::vector<Piece> SplitPieces(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (const TextRun& run : runs) {
        for (size_t i = 0; i < run.text.size();) {
            char16_t c = run.text[i];
            if (c == u'\n') {
                pieces.push_back({u"", run.color, run.bold, false, true});
                ++i;
                continue;
            }
            bool space = c == u' ';
            size_t end = i;
            while (end < run.text.size() && run.text[end] != u'\n' && (run.text[end] == u' ') == space)
                ++end;
            pieces.push_back({run.text.substr(i, end - i), run.color, run.bold, space, false});
            i = end;
        }
    }
    return pieces;
}

void Append(TextLine& line, const Piece& piece, float width) {
    if (!line.runs.empty() && line.runs.back().color == piece.color && line.runs.back().bold == piece.bold) {
        line.runs.back().text += piece.text;
        line.runs.back().width += width;
    } else {
        line.runs.push_back({piece.text, piece.color, piece.bold, line.width, width});
    }
    line.width += width;
}

// Spaces at the end of a wrapped line take no room.
void TrimTrailingSpaces(TextLine& line, const std::string& font, int size, FontMetrics& metrics) {
    while (!line.runs.empty()) {
        TextRun& last = line.runs.back();
        size_t keep = last.text.find_last_not_of(u' ');
        if (keep == last.text.size() - 1)
            return;
        std::u16string kept = keep == std::u16string::npos ? u"" : last.text.substr(0, keep + 1);
        float newWidth = metrics.Advance(font, size, last.bold, kept);
        line.width -= last.width - newWidth;
        last.text = kept;
        last.width = newWidth;
        if (!kept.empty())
            return;
        line.runs.pop_back();
    }
}

} // namespace

std::vector<TextRun> ParseRichText(std::u16string_view text, Color baseColor, bool richText) {
    std::vector<TextRun> runs;
    std::vector<Color> colors{baseColor};
    int boldDepth = 0;
    std::u16string current;
    auto flush = [&] {
        if (!current.empty())
            runs.push_back({current, colors.back(), boldDepth > 0, 0, 0});
        current.clear();
    };
    for (size_t i = 0; i < text.size();) {
        if (richText && text[i] == u'<') {
            std::u16string_view rest = text.substr(i);
            Color color;
            if (rest.starts_with(u"<color=#")) {
                size_t close = rest.find(u'>');
                if (close != std::u16string_view::npos && ParseHexColor(rest.substr(8, close - 8), color)) {
                    flush();
                    colors.push_back(color);
                    i += close + 1;
                    continue;
                }
            } else if (rest.starts_with(u"</color>") && colors.size() > 1) {
                flush();
                colors.pop_back();
                i += 8;
                continue;
            } else if (rest.starts_with(u"<b>")) {
                flush();
                ++boldDepth;
                i += 3;
                continue;
            } else if (rest.starts_with(u"</b>") && boldDepth > 0) {
                flush();
                --boldDepth;
                i += 4;
                continue;
            }
        }
        current += text[i++];
    }
    flush();
    return runs;
}

TextBlock LayoutText(std::u16string_view text, const TextStyle& style, int fontSize, float width,
                     FontMetrics& metrics) {
    TextBlock block;
    block.fontSize = fontSize;
    block.lineHeight = metrics.LineHeight(style.font, fontSize) * style.lineSpacing;
    block.lines.emplace_back();
    for (const Piece& piece : SplitPieces(ParseRichText(text, style.color, style.richText))) {
        if (piece.lineBreak) {
            block.lines.emplace_back();
            continue;
        }
        float pieceWidth = metrics.Advance(style.font, fontSize, piece.bold, piece.text);
        TextLine& line = block.lines.back();
        if (style.wrap && !piece.space && line.width > 0 && line.width + pieceWidth > width + 0.01f) {
            TrimTrailingSpaces(line, style.font, fontSize, metrics);
            block.lines.emplace_back();
        }
        Append(block.lines.back(), piece, pieceWidth);
    }
    for (TextLine& line : block.lines)
        block.size.x = std::max(block.size.x, line.width);
    block.size.y = block.lineHeight * static_cast<float>(block.lines.size());
    return block;
}

TextBlock FitText(std::u16string_view text, const TextStyle& style, Vec2 box, FontMetrics& metrics) {
    if (!style.bestFit)
        return LayoutText(text, style, style.fontSize, box.x, metrics);
    int low = std::max(1, style.minSize), high = std::max(low, style.maxSize);
    auto fits = [&](const TextBlock& block) {
        return block.size.x <= box.x + 0.5f && block.size.y <= box.y + 0.5f;
    };
    TextBlock best = LayoutText(text, style, low, box.x, metrics);
    if (!fits(best))
        return best;
    // Sizes that fit form a prefix of the range, so the largest is found by halving.
    while (low < high) {
        int middle = (low + high + 1) / 2;
        TextBlock candidate = LayoutText(text, style, middle, box.x, metrics);
        if (fits(candidate)) {
            low = middle;
            best = std::move(candidate);
        } else {
            high = middle - 1;
        }
    }
    return best;
}

Vec2 LineOrigin(const TextBlock& block, size_t line, Vec2 box, Alignment alignment) {
    Vec2 align = AlignmentFactors(alignment);
    return {align.x * (box.x - block.lines[line].width),
            align.y * (box.y - block.size.y) + static_cast<float>(line) * block.lineHeight};
}

} // namespace engine
