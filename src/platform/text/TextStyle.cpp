/*
 * Fills a text style from the properties of a template, on top of what the style already holds.
 * Several keys are translated into enumerators, and some settings follow from others, so the order
 * of reading matters.
 */
#include "platform/text/TextStyle.h"

#include "platform/template/Properties.h"

namespace sorrelwick {

void ReadAlignment(const Properties& properties, TextAnchor& anchor) {
    using enum TextAnchor;
    properties.ReadChoice("align", anchor,
                          {{"top-left", UpperLeft},
                           {"top", UpperCenter},
                           {"top-right", UpperRight},
                           {"left", MiddleLeft},
                           {"center", MiddleCenter},
                           {"right", MiddleRight},
                           {"bottom-left", LowerLeft},
                           {"bottom", LowerCenter},
                           {"bottom-right", LowerRight}});
}

void TextStyle::Configure(const Properties& properties) {
    properties.Read("font", font);
    properties.Read("size", fontSize);
    // False counts the same as absent here: without either flag the font style stays as it was.
    if (properties.Get("italic", false))
        fontStyle = properties.Get("bold", false) ? FontStyle::BoldAndItalic : FontStyle::Italic;
    else if (properties.Get("bold", false))
        fontStyle = FontStyle::Bold;
    ReadAlignment(properties, alignment);
    properties.Read("rich", richText);
    if (bool wraps; properties.Read("wrap", wraps))
        horizontalOverflow = wraps ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow;
    if (properties.Get("truncate", false))
        verticalOverflow = VerticalWrapMode::Truncate;
    properties.Read("lineSpacing", lineSpacing);
    properties.Read("balanced", balanced);
    // Giving a smallest size is what turns best fit on, with the ordinary size as the upper limit:
    // size 36 and `minSize` 20 search from 20 to 36. `size` must have been read by now.
    if (properties.Read("minSize", minSize)) {
        bestFit = true;
        maxSize = fontSize;
    }
}

} // namespace sorrelwick
