#pragma once

#include "platform/core/Delegate.h"
#include "platform/core/RunState.h"
#include "platform/gui/GuiSkin.h"
#include "platform/math/Rect.h"
#include "platform/text/TextStyle.h"

#include <span>
#include <string>
#include <vector>

namespace sorrelwick {

class Texture;

struct GuiWindow {
    /// The same in every pass.
    int id = 0;
    Rect rect;
    std::string title;
    /// The part by which the window is dragged, from its top left.
    Rect dragArea;
    /// Screen pixels to one of the window's units.
    float scale = 1;
    GuiSkin skin;
};

/// What sets one control off from the usual. A size of 0 is its cell's, or else the width that there is and
/// the height that it needs.
struct GuiOptions {
    float width = 0, height = 0;
    /// For labels.
    TextAnchor alignment = TextAnchor::MiddleLeft;
    bool wraps = true;
    /// For buttons.
    std::shared_ptr<const Texture> icon;
};

/// Something that the last pass showed, for whoever drives the GUI without seeing it.
struct GuiItem {
    enum class Kind { Label, Control, Field };

    Kind kind;
    /// With its markup.
    std::string text;
    /// The part that is in view, as input sees the screen; empty when there is none.
    Rect area;
};

/// An immediate-mode GUI above everything else, for tools. Describe the windows once in every frame, from
/// `OnGUI`; a control answers at once whether it was used. Input that the GUI uses never reaches the game.
/// Nothing of it exists before the first `Current`.
///
///     rect = gui.Window({.rect = rect, .title = "<b>Tools</b>"}, [&] {
///         if (gui.Button("Reset"))
///             Reset();
///     });
///
/// Coordinates are a window's units from the top left. Controls stack downwards, and texts may hold markup.
class Gui {
public:
    /// The width of a cell that shares what the others leave.
    static constexpr float Flexible = 0;
    static constexpr float LineHeight = 20;

    static Gui& Current() { return RunState::Get<Gui>(); }

    Gui();
    ~Gui();

    /// Returns the window's rectangle, moved if it was dragged and grown if the content needs it.
    Rect Window(const GuiWindow& window, const Action& content);
    /// Content straight on the screen, which takes no input.
    void Sheet(float scale, const GuiSkin& skin, const Action& content);

    /// Each control of the content takes the next cell.
    void Row(std::vector<float> widths, float height, const Action& content);
    /// Leaves a cell empty.
    void Space();
    void Box(const Action& content);
    /// Content at a place of its own in the window or scroll view, outside the flow.
    void Area(const Rect& rect, const Action& content);
    /// `offset` is how far the view is scrolled down. It may be set to anything, and its address tells the
    /// view from others. A height of 0 takes the rest of the window or area.
    void ScrollView(float& offset, float height, const Action& content);

    void Label(std::string_view text, const GuiOptions& options = {});
    bool Button(std::string_view text, const GuiOptions& options = {});
    /// True in every pass while it is held.
    bool RepeatButton(std::string_view text, const GuiOptions& options = {});
    /// A line of a list, pressed like a button. A `detail` takes its right half.
    bool ListItem(std::string_view text, std::string_view detail, const GuiOptions& options = {});
    /// These two return the new state.
    bool Toggle(bool isOn, std::string_view text, const GuiOptions& options = {});
    int Toolbar(int selected, std::span<const std::string> texts, float height, float maxWidth);
    /// Edits one line of at most `maxLength` characters; true when Enter was pressed in it.
    bool TextField(std::string& text, std::size_t maxLength, const GuiOptions& options = {});

    const std::vector<GuiItem>& Items() const;

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace sorrelwick
