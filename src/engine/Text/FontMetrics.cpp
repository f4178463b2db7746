#include "engine/Text/FontMetrics.h"

namespace engine {

float ApproximateFontMetrics::Advance(const std::string&, int size, bool bold, std::u16string_view run) {
    float width = 0;
    for (char16_t c : run) {
        if (c == u' ')
            width += 0.32f;
        else if (c == u'I' || c == u'i' || c == u'l' || c == u'.' || c == u',' || c == u'\'' || c == u'’')
            width += 0.3f;
        else if (c == u'M' || c == u'W' || c == u'Ш' || c == u'Щ' || c == u'Ж' || c == u'Ю')
            width += 0.9f;
        else
            width += 0.64f;
    }
    return width * size * (bold ? 1.08f : 1.f);
}

float ApproximateFontMetrics::LineHeight(const std::string&, int size) {
    return size * 1.17f;
}

} // namespace engine
