#pragma once

#include "platform/gui/Gui.h"
#include "platform/input/Input.h"

namespace sorrelwick::test {

class RunFixture;

/// Works the immediate-mode GUI through the real input path. A control is named by the end of its text,
/// without markup, and `skip` passes over that many earlier matches. One that is out of view throws.
class GuiPlayer {
public:
    explicit GuiPlayer(RunFixture& run) : m_run(run) {}

    /// Clicks, and runs frames until what that changed has been laid out.
    void Press(std::string_view label, int skip = 0) { Hold(label, 1, skip); }
    /// Keeps a control pressed for that many passes.
    void Hold(std::string_view label, int passes, int skip = 0);
    void Drag(Vector2 from, Vector2 distance);
    void Scroll(Vector2 at, float notches);
    /// Clicks the text field and types.
    void Type(std::string_view text);

    /// Where a control or label is on the screen.
    static Rect AreaOf(std::string_view label, int skip = 0);
    /// Whether a text that ends so is in view.
    static bool Sees(std::string_view label);
    /// The texts of one kind in their order, without markup, those out of view included.
    static std::vector<std::string> Texts(GuiItem::Kind kind);
    static std::vector<std::string> Labels() { return Texts(GuiItem::Kind::Label); }
    static std::vector<std::string> Controls() { return Texts(GuiItem::Kind::Control); }
    static std::string Field() { return Texts(GuiItem::Kind::Field).at(0); }

private:
    void HoldAt(Vector2 point, int passes);
    void Do(InputEvent event, int frames = 1);

    RunFixture& m_run;
};

} // namespace sorrelwick::test
