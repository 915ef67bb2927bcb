#pragma once

#include "platform/gui/Gui.h"
#include "platform/gui/GuiInput.h"
#include "platform/gui/GuiText.h"

struct ImGuiContext;

namespace sorrelwick {

class DrawList;

/// Dear ImGui, which keeps the windows, scrolls and clips them, follows the pointer and makes the triangles.
/// It works in the display's real pixels, so that edges and glyphs stay crisp; rectangles here are in units,
/// from the top left of the content of the innermost open window or scroll view.
class GuiBackend final : public Trackable {
public:
    struct Touch {
        bool isHovered = false;
        /// The press began in this pass.
        bool isPressed = false;
        bool isHeld = false;
        bool isClicked = false;
    };

    GuiBackend();
    ~GuiBackend();

    /// The frame's first window starts its pass. `rect` is from the top left of the screen.
    void BeginWindow(int id, const Rect& rect, float scale, bool takesInput);
    void EndWindow();
    /// Returns the width that the scroll bar leaves.
    float BeginScrollView(const Rect& rect, float& offset, const GuiSkin& skin);
    void EndScrollView(float contentHeight);

    /// Makes the rectangle a control. Controls are told apart by their order in the window or view.
    Touch Sense(const Rect& rect);
    /// Names the control that was sensed last.
    unsigned LastControl() const { return m_lastControl; }
    /// Where the pointer is, and how far it has moved since the last pass.
    Vector2 PointerPosition() const;
    Vector2 PointerMotion() const;

    /// The part of a rectangle that is in view, as input sees the screen.
    Rect ScreenAreaOf(const Rect& rect) const;
    /// Lists an item; false when it is out of view, and need not be drawn.
    bool Report(GuiItem::Kind kind, std::string_view text, const Rect& rect);
    const std::vector<GuiItem>& Items() const { return m_items; }

    void Fill(const Rect& rect, Color32 color, float rounding = 0);
    void Outline(const Rect& rect, Color32 color, float rounding = 0);
    void DrawCheckMark(const Rect& rect, Color32 color);
    void DrawPicture(const Rect& rect, const Texture& picture);
    /// The result is good until the end of the pass.
    GuiText& SetText(std::string_view text, const TextStyle& style, Vector2 box, Color32 color);
    void DrawText(GuiText& text, Vector2 position, const std::optional<Rect>& clip = {});

    GuiInput input;

private:
    void StartPass();
    void FinishPass();
    void OnFrameDrawn();
    void Draw(DrawList& list);
    Rect ToPixels(const Rect& rect) const;
    void DrawTexture(const std::shared_ptr<const Texture>& texture, Vector2 pixel);

    ImGuiContext* m_context;
    /// Real pixels to the unit.
    float m_density = 1;
    /// For each open window and view, how many controls it has had.
    std::vector<int> m_controlCounts;
    unsigned m_lastControl = 0;
    bool m_isInPass = false;
    /// Whether there was a pass in this frame, and whether there is one to show.
    bool m_isUsed = false;
    bool m_isShown = false;

    GuiTextCache m_texts;
    std::vector<std::shared_ptr<const Texture>> m_textures;
    std::vector<GuiItem> m_items;
};

} // namespace sorrelwick
