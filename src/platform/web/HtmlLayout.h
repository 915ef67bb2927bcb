#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"

#include <optional>
#include <string>
#include <vector>

namespace sorrelwick {

/// A page of HTML with its inline styles, laid out as boxes and words. Scripts, pictures and linked style
/// sheets are left out. Coordinates are screen pixels from the page's top left, with y downwards.
struct HtmlLayout {
    struct Word {
        std::string text;
        int fontSize = 0;
        bool isBold = false;
        bool isItalic = false;

        auto operator<=>(const Word&) const = default;
    };

    /// A word, or without one a filled box.
    struct Mark {
        Rect area;
        Color32 color;
        float cornerRadius = 0;
        std::optional<Word> word;
    };

    struct Link {
        Rect area;
        std::string address;
    };

    /// Any text makes a page. Links are resolved against the page's `address`.
    static HtmlLayout Parse(const std::string& html, const std::string& address, Vector2 viewSize);

    /// Back to front.
    std::vector<Mark> marks;
    std::vector<Link> links;
    /// At least that of the view.
    float height = 0;
};

} // namespace sorrelwick
