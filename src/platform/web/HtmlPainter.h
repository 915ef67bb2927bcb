#pragma once

#include "platform/render/DrawList.h"
#include "platform/text/LinePicture.h"
#include "platform/web/HtmlLayout.h"

#include <map>

namespace sorrelwick {

/// Draws what is in view of a laid-out page, and keeps the pictures of its words for the next frame.
class HtmlPainter {
public:
    /// `frame` is in screen pixels from the top left, and shows the page from `scroll` pixels down.
    void Paint(DrawList& list, const HtmlLayout& page, const Rect& frame, float scroll, float alpha);

private:
    void PaintWord(DrawList& list, const HtmlLayout::Word& word, Vector2 topLeft, Color32 color);
    void PaintBox(DrawList& list, Rect area, float cornerRadius, Color32 color);

    /// White, and made for `m_scale`.
    std::map<HtmlLayout::Word, LinePicture> m_words;
    std::shared_ptr<const Texture> m_plain = std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 255});
    float m_scale = 0;
};

} // namespace sorrelwick
