#include "platform/web/HtmlLayout.h"

#include "platform/core/Utf8.h"
#include "platform/text/Font.h"
#include "platform/text/LineBreaking.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace sorrelwick {
namespace {

/// The library brings no style sheet of its own.
constexpr const char* MasterStyles = R"(
    html, body, div, p, h1, h2, h3, h4, ul, ol, hr, header, footer, section { display: block }
    head, style, script, title, meta, link { display: none }
    body { margin: 0.5em }
    p, ul, ol, h1, h2, h3, h4 { margin: 1em 0 }
    ul, ol { padding-left: 1.5em }
    li { display: list-item; list-style-type: disc }
    h1 { font-size: 2em } h2 { font-size: 1.5em } h3 { font-size: 1.17em }
    b, strong, th, h1, h2, h3, h4 { font-weight: bold }
    i, em { font-style: italic }
    a { color: #2572d6 }
    hr { border-top: 1px solid gray }
    br { display: block }
    table { display: table } thead, tbody, tfoot { display: table-row-group }
    tr { display: table-row } td, th { display: table-cell; vertical-align: middle }
)";

/// Reading size on a screen 1080 pixels wide.
constexpr int DefaultFontSize = 40;
constexpr int LargestFontSize = 400;

Rect ToRect(const litehtml::position& area) {
    return {static_cast<float>(area.x), static_cast<float>(area.y), static_cast<float>(area.width),
            static_cast<float>(area.height)};
}

bool IsSpace(char32_t character) {
    return character == U' ' || (character >= U'\t' && character <= U'\r');
}

/// What the library asks of its host: it measures words, and writes down what is to be drawn.
class Recorder final : public litehtml::document_container {
public:
    using Handle = litehtml::uint_ptr;

    Recorder(std::vector<HtmlLayout::Mark>& marks, const litehtml::position& view)
        : m_marks(marks), m_view(view) {}

    Handle create_font(const char*, int size, int weight, litehtml::font_style style, unsigned,
                       litehtml::font_metrics* metrics) override {
        size = std::clamp(size, 1, LargestFontSize);
        m_fonts.push_back(
            {.fontSize = size, .isBold = weight >= 600, .isItalic = style == litehtml::fontStyleItalic});
        metrics->ascent = size;
        metrics->descent = size / 4;
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = size / 2;
        metrics->draw_spaces = false;
        return m_fonts.size();
    }

    int text_width(const char* text, Handle font) override {
        const HtmlLayout::Word& style = m_fonts.at(font - 1);
        float width = 0;
        for (std::string_view rest = text; !rest.empty();)
            width += Font::Get({}, style.isBold).Advance(utf8::PopFront(rest));
        return static_cast<int>(std::lround(width * style.fontSize));
    }

    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override {
        std::string word;
        const auto endWord = [&] {
            if (!word.empty())
                onWord(std::exchange(word, {}).c_str());
        };
        char32_t previous = U' ';
        for (std::string_view rest = text; !rest.empty();) {
            const char32_t next = utf8::PopFront(rest);
            if (IsSpace(next) || CanBreakBetween(previous, next))
                endWord();
            if (IsSpace(next))
                onSpace(std::string(1, static_cast<char>(next)).c_str());
            else
                utf8::Append(word, next);
            previous = next;
        }
        endWord();
    }

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& area) override {
        HtmlLayout::Word word = m_fonts.at(font - 1);
        word.text = text;
        Add(area, color, 0, std::move(word));
    }

    void draw_background(Handle, const litehtml::background_paint& paint) override {
        Add(paint.is_root ? m_page : paint.clip_box, paint.color, paint.border_radius.top_left_x);
    }

    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box,
                      bool) override {
        const auto& [left, top, right, bottom, radius] = borders;
        AddBorder(left, {box.x, box.y, left.width, box.height});
        AddBorder(top, {box.x, box.y, box.width, top.width});
        AddBorder(right, {box.right() - right.width, box.y, right.width, box.height});
        AddBorder(bottom, {box.x, box.bottom() - bottom.width, box.width, bottom.width});
    }

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
        Add(marker.pos, marker.color, marker.pos.width / 2);
    }

    void get_client_rect(litehtml::position& client) const override { client = m_view; }
    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = m_view.width;
        media.height = media.device_height = m_view.height;
    }
    int pt_to_px(int points) const override { return points * DefaultFontSize / 12; }
    int get_default_font_size() const override { return DefaultFontSize; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void Draw(litehtml::document& document, int pageHeight) {
        m_page = {0, 0, m_view.width, pageHeight};
        document.draw(0, 0, 0, &m_page);
    }

private:
    void Add(const litehtml::position& area, litehtml::web_color color, int radius,
             std::optional<HtmlLayout::Word> word = {}) {
        if (color.alpha > 0 && !ToRect(area).IsEmpty())
            m_marks.push_back({ToRect(area),
                               {color.red, color.green, color.blue, color.alpha},
                               static_cast<float>(radius),
                               std::move(word)});
    }

    void AddBorder(const litehtml::border& border, const litehtml::position& area) {
        if (border.width > 0 && border.style > litehtml::border_style_hidden)
            Add(area, border.color, 0);
    }

    // What these pages do without.
    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        return nullptr;
    }

    std::vector<HtmlLayout::Mark>& m_marks;
    litehtml::position m_view;
    litehtml::position m_page;
    /// Words without a text. A font's handle is its index plus one.
    std::vector<HtmlLayout::Word> m_fonts;
};

/// A link that wraps has no one rectangle, so each of its words gets one.
void AddLink(const litehtml::element& element, const std::string& address,
             std::vector<HtmlLayout::Link>& links) {
    if (element.get_display() != litehtml::display_inline)
        links.push_back({ToRect(element.get_placement()), address});
    for (std::size_t i = 0; i < element.get_children_count(); ++i)
        AddLink(*element.get_child(static_cast<int>(i)), address, links);
}

} // namespace

HtmlLayout HtmlLayout::Parse(const std::string& html, const std::string& address, Vector2 viewSize) {
    HtmlLayout layout;
    const litehtml::position view{0, 0, static_cast<int>(viewSize.x), static_cast<int>(viewSize.y)};
    Recorder recorder(layout.marks, view);
    litehtml::context context;
    context.load_master_stylesheet(MasterStyles);

    const auto document = litehtml::document::createFromUTF8(html.c_str(), &recorder, &context);
    document->render(view.width);
    const int height = std::max(document->height(), view.height);
    recorder.Draw(*document, height);
    layout.height = static_cast<float>(height);

    for (const auto& anchor : document->root()->select_all("a[href]")) {
        const litehtml::url target = resolve(litehtml::url(address), litehtml::url(anchor->get_attr("href")));
        AddLink(*anchor, target.string(), layout.links);
    }
    return layout;
}

} // namespace sorrelwick
