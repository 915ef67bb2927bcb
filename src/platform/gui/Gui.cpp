/*
 * Builds the controls of an immediate-mode GUI from a layout flow and a drawing backend. `Window`
 * and `Sheet` open a backend window, set the skin and run the caller's content in a flow; rows,
 * boxes, areas and scroll views nest further flows inside it. A typical control takes its
 * rectangle from the innermost flow, senses the pointer there, reports itself, and draws if some
 * of it is in view. The skin, the flow and the line editor are shared by all controls, so these
 * calls depend on their order.
 */
#include "platform/gui/Gui.h"

#include "platform/core/ScopeExit.h"
#include "platform/core/Utf8.h"
#include "platform/display/Screen.h"
#include "platform/gui/GuiBackend.h"
#include "platform/gui/GuiFlow.h"
#include "platform/gui/GuiLineEditor.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace sorrelwick {
namespace {

using Kind = GuiItem::Kind;
using Touch = GuiBackend::Touch;

// Window ids become the names of the backend's windows, so a `GuiWindow` must not use this one.
constexpr int SheetId = -1;
constexpr float WindowPadding = 6;
constexpr float Padding = 4;
constexpr float Rounding = 3;
constexpr float CheckBoxSide = 14;
constexpr float IconSide = 11;
constexpr float SmallestScrollView = 30;
constexpr int SmallestFontSize = 8;

Rect Inset(const Rect& rect, float left, float right, float topAndBottom = 0) {
    return Rect::FromCorners(rect.Min() + Vector2{left, topAndBottom},
                             rect.Max() - Vector2{right, topAndBottom});
}

Rect Inset(const Rect& rect, float margin) {
    return Inset(rect, margin, margin, margin);
}

} // namespace

struct Gui::State {
    GuiBackend backend;
    GuiLineEditor editor;
    GuiSkin skin;
    /// The innermost row or column.
    GuiFlow* flow = nullptr;

    GuiFlow& Flow() const {
        if (!flow)
            throw std::logic_error("A control of the GUI is outside any window.");
        return *flow;
    }

    /// Lays the content out in a flow of its own, and returns its far corner.
    Vector2 Lay(GuiFlow inner, const Action& content) {
        // `flow` points at the parameter `inner`, which dies with this call. The guard puts the
        // outer flow back even if the content throws.
        const ScopeExit restore = [this, outer = std::exchange(flow, &inner)] { flow = outer; };
        content();
        return inner.Extent();
    }

    Rect Take(const GuiOptions& options) { return Flow().Take({options.width, options.height}, LineHeight); }

    /// Takes a place that is tall enough for a text which starts `indent` from its left.
    Rect TakeFor(std::string_view text, float indent, const GuiOptions& options) {
        // The width has to be known before the place is taken, since wrapping decides the height.
        // A width of 200 and an indent of 18 wrap at 182; a text 33.2 high then asks for 34, and
        // one 12.5 high for a full line of 20.
        const float width = options.width > 0 ? options.width : Flow().Rest().width;
        const float wrapWidth = options.wraps ? width - indent : 0;
        const GuiText& set = backend.SetText(text, {.fontSize = skin.fontSize}, {wrapWidth, 0}, skin.text);
        return Flow().Take({options.width, options.height},
                           std::max(LineHeight, std::ceil(set.Layout().PreferredSize().y)));
    }

    /// Writes a text as large as the skin and the rectangle allow. One that does not wrap runs on.
    void Write(std::string_view text, const Rect& rect, TextAnchor alignment, bool wraps = true) {
        const TextStyle style{.fontSize = skin.fontSize,
                              .alignment = alignment,
                              .horizontalOverflow =
                                  wraps ? HorizontalWrapMode::Wrap : HorizontalWrapMode::Overflow,
                              .bestFit = wraps,
                              .minSize = SmallestFontSize,
                              .maxSize = skin.fontSize};
        // A wrapping text is clipped to its rectangle. Any other is cut off just by the window or
        // scroll view around it, so it may run past its cell.
        backend.DrawText(backend.SetText(utf8::Trim(text), style, rect.Size(), skin.text), rect.Min(),
                         wraps ? std::optional(rect) : std::nullopt);
    }

    Color32 FaceOf(const Touch& touch, bool isChosen) const {
        return isChosen || touch.isHeld ? skin.accent : touch.isHovered ? skin.hovered : skin.control;
    }

    Touch PushButton(std::string_view text, const GuiOptions& options, bool isChosen = false) {
        const Rect rect = Take(options);
        // Sensed before the test for visibility, because sensing also numbers the control. The
        // touch is returned even when nothing is drawn, so a held button that scrolls out of view
        // still answers.
        const Touch touch = backend.Sense(rect);
        if (!backend.Report(Kind::Control, text, rect))
            return touch;
        backend.Fill(rect, FaceOf(touch, isChosen), Rounding);
        if (options.icon)
            backend.DrawPicture({rect.x + 2, rect.Center().y - IconSide / 2, IconSide, IconSide},
                                *options.icon);
        // The icon starts 2 from the left and is 11 wide, so the text begins at 13.
        Write(text, Inset(rect, options.icon ? IconSide + 2 : 1, 1), TextAnchor::MiddleCenter);
        return touch;
    }

    /// A field's text, and where it starts: moved left as far as it takes to show the caret.
    std::pair<GuiText&, Vector2> SetLine(std::string_view text, const Rect& room, std::size_t caret) {
        // Rich text is off, so markup typed into a field shows as plain characters.
        const TextStyle style{.fontSize = skin.fontSize,
                              .alignment = TextAnchor::MiddleLeft,
                              .richText = false,
                              .horizontalOverflow = HorizontalWrapMode::Overflow};
        GuiText& line = backend.SetText(text, style, room.Size(), skin.text);
        // In a room 100 wide, a caret at 130 moves the start 30 to the left, which puts the caret
        // on the right edge. A caret at 80 moves nothing.
        return {line, room.Min() - Vector2{std::max(line.Layout().CaretRect(caret).x - room.width, 0.f), 0}};
    }
};

Gui::Gui() : m_state(std::make_unique<State>()) {}

// Defined here because destroying the `unique_ptr` needs the complete `State`.
Gui::~Gui() = default;

// The new rectangle is returned and not stored. The caller passes it in again in the next pass,
// and a drag or growth shows from then on.
Rect Gui::Window(const GuiWindow& window, const Action& content) {
    GuiBackend& backend = m_state->backend;
    const GuiSkin& skin = m_state->skin = window.skin;
    backend.BeginWindow(window.id, window.rect, window.scale, true);
    // Closes the window even if the content throws; the backend cannot finish its pass while one
    // is open.
    const ScopeExit end = [&] { backend.EndWindow(); };

    const Rect frame = Rect::FromCorners({}, window.rect.Size());
    const Rect titleBar{0, 0, frame.width, LineHeight};
    backend.Fill(frame, skin.window);
    backend.Fill(titleBar, skin.title);
    backend.Outline(frame, skin.border);
    backend.Report(Kind::Label, window.title, titleBar);
    m_state->Write(window.title, titleBar, TextAnchor::MiddleCenter);

    const Touch drag = backend.Sense(window.dragArea.Intersection(frame));
    // In the pass of the press itself, the motion is what brought the pointer here, so it is left
    // out. After that a motion of (5, -2) takes a window from (100, 50) to (105, 48).
    const Vector2 position =
        window.rect.Min() + (drag.isHeld && !drag.isPressed ? backend.PointerMotion() : Vector2{});

    const Rect room = Inset(Rect::FromCorners({0, LineHeight}, frame.Max()), WindowPadding);
    // The far corner counts from the window's top left, so with the padding it is the size needed.
    // Content that ends at (300, 200) needs 306 by 206: a window of 250 by 400 becomes 306 by 400,
    // for it grows but does not shrink.
    const Vector2 needed = m_state->Lay(GuiFlow(room), content) + Vector2{WindowPadding, WindowPadding};
    // Content that just fills the window must not make it creep.
    const auto grown = [](float side, float need) { return need > side + 0.1f ? need : side; };
    return {position.x, position.y, grown(frame.width, needed.x), grown(frame.height, needed.y)};
}

void Gui::Sheet(float scale, const GuiSkin& skin, const Action& content) {
    // In units of the sheet: at a scale of 2, a screen 1280 wide is 640 wide here.
    const Rect screen = Rect::FromCorners({}, Screen::Size() / scale);
    m_state->skin = skin;
    m_state->backend.BeginWindow(SheetId, screen, scale, false);
    const ScopeExit end = [&] { m_state->backend.EndWindow(); };
    m_state->Lay(GuiFlow(Inset(screen, WindowPadding)), content);
}

void Gui::Row(std::vector<float> widths, float height, const Action& content) {
    GuiFlow& flow = m_state->Flow();
    flow.Reach(m_state->Lay(GuiFlow(flow.Take({}, height), std::move(widths)), content));
}

void Gui::Space() {
    m_state->Take({});
}

void Gui::Box(const Action& content) {
    GuiFlow& flow = m_state->Flow();
    const Rect rest = flow.Rest();
    // The content is laid out in the free space before the box takes its place, since its height
    // is unknown until then. With the free space at (6, 26) and content that ends at (100, 80),
    // the box needs 98 by 58.
    const Vector2 size =
        m_state->Lay(GuiFlow(Inset(rest, Padding)), content) + Vector2{Padding, Padding} - rest.Min();
    const Rect box = flow.Take({std::max(size.x, rest.width), size.y}, 0);
    m_state->backend.Fill(box, m_state->skin.box, Rounding);
    m_state->backend.Outline(box, m_state->skin.border, Rounding);
}

void Gui::Area(const Rect& rect, const Action& content) {
    m_state->Flow().Reach(m_state->Lay(GuiFlow(rect), content));
}

void Gui::ScrollView(float& offset, float height, const Action& content) {
    GuiFlow& flow = m_state->Flow();
    // Without a height the view takes what is left, but at least 30: with 12 left it still asks
    // for 30.
    const Rect view = flow.Take({0, height}, std::max(flow.Rest().height, SmallestScrollView));
    const float width = m_state->backend.BeginScrollView(view, offset, m_state->skin);
    // Declared before the guard, which reads it on the way out. If the content throws, the view is
    // closed with a height of 0.
    float contentHeight = 0;
    const ScopeExit end = [&] { m_state->backend.EndScrollView(contentHeight); };
    contentHeight = m_state->Lay(GuiFlow({0, 0, width, view.height}), content).y;
}

// Labels are not sensed and take no control number, so one may come or go without changing the
// identity of its neighbours.
void Gui::Label(std::string_view text, const GuiOptions& options) {
    const Rect rect = m_state->TakeFor(text, 0, options);
    if (m_state->backend.Report(Kind::Label, text, rect))
        m_state->Write(text, rect, options.alignment, options.wraps);
}

bool Gui::Button(std::string_view text, const GuiOptions& options) {
    return m_state->PushButton(text, options).isClicked;
}

bool Gui::RepeatButton(std::string_view text, const GuiOptions& options) {
    // Holding it may move the button from under the pointer, which does not let go of it.
    return m_state->PushButton(text, options).isHeld;
}

bool Gui::ListItem(std::string_view text, std::string_view detail, const GuiOptions& options) {
    GuiBackend& backend = m_state->backend;
    const Rect rect = m_state->Take(options);
    const Touch touch = backend.Sense(rect);
    if (touch.isHovered)
        backend.Fill(rect, m_state->FaceOf(touch, false), Rounding);

    // With a detail and a width of 200, the text runs from 4 to 100 and the detail from 100 to
    // 200.
    const float half = detail.empty() ? 0 : rect.width / 2;
    if (backend.Report(Kind::Control, text, rect))
        m_state->Write(text, Inset(rect, Padding, half), TextAnchor::MiddleLeft);
    if (!detail.empty() && backend.Report(Kind::Label, detail, Inset(rect, half, 0)))
        m_state->Write(detail, Inset(rect, half, 0), TextAnchor::MiddleLeft);
    return touch.isClicked;
}

bool Gui::Toggle(bool isOn, std::string_view text, const GuiOptions& options) {
    constexpr float Indent = CheckBoxSide + Padding;
    GuiBackend& backend = m_state->backend;
    const Rect rect = m_state->TakeFor(text, Indent, options);
    const Touch touch = backend.Sense(rect);
    // Flipped before anything is drawn, so the check mark shows the new state in the pass of the
    // click.
    isOn ^= touch.isClicked;
    if (!backend.Report(Kind::Control, text, rect))
        return isOn;

    // Centred on the first line, 3 below the top, however many lines the text has.
    const Rect box{rect.x, rect.y + (LineHeight - CheckBoxSide) / 2, CheckBoxSide, CheckBoxSide};
    backend.Fill(box, m_state->FaceOf(touch, isOn), Rounding);
    if (isOn)
        backend.DrawCheckMark(Inset(box, 2), m_state->skin.text);
    m_state->Write(text, Inset(rect, Indent, 0), TextAnchor::MiddleLeft);
    return isOn;
}

int Gui::Toolbar(int selected, std::span<const std::string> texts, float height, float maxWidth) {
    GuiFlow& flow = m_state->Flow();
    const Rect bar = flow.Take({std::min(flow.Rest().width, maxWidth), height}, LineHeight);
    int chosen = selected;
    m_state->Lay(GuiFlow(bar, std::vector(texts.size(), Flexible)), [&] {
        // Compares with `selected` and not `chosen`, so the highlight moves once the caller passes
        // the new index in. Without a click `selected` comes back as it was, even if it is no
        // valid index.
        for (int i = 0; i < std::ssize(texts); ++i)
            if (m_state->PushButton(texts[i], {}, i == selected).isClicked)
                chosen = i;
    });
    return chosen;
}

bool Gui::TextField(std::string& text, std::size_t maxLength, const GuiOptions& options) {
    // These names bind to the fields of `State` in the order of declaration, so a field added or
    // moved there must be matched here.
    auto& [backend, editor, skin, flow] = *m_state;
    const Rect rect = m_state->Take(options);
    const Rect room = Inset(rect, Padding, Padding);
    // Must come before `LastControl` is read, since sensing is what sets it. A press counts as
    // focus in the same pass.
    const bool isPressed = backend.Sense(rect).isPressed;
    const bool hasFocus = isPressed || backend.input.Focus() == backend.LastControl();

    bool isEntered = false;
    if (hasFocus) {
        // Repeated in each pass with focus, as the field may have moved. Editing comes before the
        // text is set, so that fresh typing shows at once.
        backend.input.SetFocus(backend.LastControl(), backend.ScreenAreaOf(rect));
        isEntered = editor.Edit(text, maxLength, backend.input.TakeTyping());
    }
    const auto [line, start] = hasFocus ? m_state->SetLine(editor.Shown(), room, editor.ShownCaret())
                                        : m_state->SetLine(text, room, 0);
    // Subtracting `start` also undoes the shift of a long text, so the pointer hits the character
    // that is seen there.
    if (isPressed)
        editor.PlaceCaret(line.Layout().CaretIndexAt(backend.PointerPosition() - start));

    // The backend drops the focus after a pass that reports no field. The result is ignored: a
    // field that is scrolled out of view counts too.
    backend.Report(Kind::Field, text, rect);
    backend.Fill(rect, skin.field, Rounding);
    backend.Outline(rect, hasFocus ? skin.accent : skin.border, Rounding);
    backend.DrawText(line, start, room);
    if (hasFocus) {
        const Rect caret = line.Layout().CaretRect(editor.ShownCaret());
        backend.Fill({start.x + caret.x, start.y + caret.y, 1.5f, caret.height}, skin.text);
    }
    return isEntered;
}

// The list is cleared when the next pass starts or when a frame goes by without a GUI, so copy
// what must last.
const std::vector<GuiItem>& Gui::Items() const {
    return m_state->backend.Items();
}

} // namespace sorrelwick
