/*
 * Finds controls and fields by their text among the items the immediate-mode GUI has laid out, and
 * feeds pointer, wheel and text events at their positions. Each action ends in Do, which queues
 * one event and then runs frames, so the items read next show its effect. The last event of an
 * action gets several frames, because the layout needs more than one pass to settle.
 */
#include "support/GuiPlayer.h"

#include "platform/core/Utf8.h"
#include "platform/text/RichText.h"
#include "support/RunFixture.h"

#include <algorithm>

namespace sorrelwick::test {
namespace {

using Kind = InputEvent::Kind;

/// A window grows in one pass, and its scroll views follow in the next.
constexpr int SettlingFrames = 4;

// Markup is taken out of labels and controls, but a field is read literally: what was typed into
// it may look like markup and still be its content.
std::string PlainText(const GuiItem& item) {
    std::string text;
    for (const StyledCharacter& character :
         ParseRichText(item.text, {.richText = item.kind != GuiItem::Kind::Field}))
        utf8::Append(text, character.code);
    return text;
}

bool IsNamed(const GuiItem& item, std::string_view label) {
    const std::string text = PlainText(item);
    // Every text ends with an empty string, so an empty label would match anything. It is
    // therefore made to match empty texts alone.
    return label.empty() ? text.empty() : utf8::Trim(text).ends_with(label);
}

Rect Find(const Delegate<bool(const GuiItem&)>& matches, std::string_view what, int skip) {
    for (const GuiItem& item : Gui::Current().Items()) {
        // The skip counter goes down just for items that match, as the second test is not
        // evaluated for the others. Clipped matches count too, and if the chosen one is clipped
        // the search throws and does not go on to a later one.
        if (!matches(item) || skip-- > 0)
            continue;
        if (item.area.IsEmpty())
            throw std::runtime_error(std::string(what) + " is out of view");
        return item.area;
    }
    throw std::runtime_error("The GUI has no " + std::string(what));
}

} // namespace

void GuiPlayer::Hold(std::string_view label, int passes, int skip) {
    const auto isIt = [label](const GuiItem& item) {
        return item.kind == GuiItem::Kind::Control && IsNamed(item, label);
    };
    HoldAt(Find(isIt, label, skip).Center(), passes);
}

void GuiPlayer::Drag(Vector2 from, Vector2 distance) {
    Do({Kind::PointerDown, from});
    Do({Kind::PointerMove, from + distance / 2});
    Do({Kind::PointerMove, from + distance});
    Do({Kind::PointerUp, from + distance}, SettlingFrames);
}

void GuiPlayer::Scroll(Vector2 at, float notches) {
    Do({Kind::Wheel, at, {0, notches}}, SettlingFrames);
}

void GuiPlayer::Type(std::string_view text) {
    HoldAt(
        Find([](const GuiItem& item) { return item.kind == GuiItem::Kind::Field; }, "text field", 0).Center(),
        1);
    Do({.kind = Kind::Text, .text = std::string(text)}, SettlingFrames);
}

Rect GuiPlayer::AreaOf(std::string_view label, int skip) {
    return Find([label](const GuiItem& item) { return IsNamed(item, label); }, label, skip);
}

bool GuiPlayer::Sees(std::string_view label) {
    return std::ranges::any_of(Gui::Current().Items(), [label](const GuiItem& item) {
        // Unlike Find, this looks past a clipped match to a later one that is in view.
        return !item.area.IsEmpty() && IsNamed(item, label);
    });
}

std::vector<std::string> GuiPlayer::Texts(GuiItem::Kind kind) {
    std::vector<std::string> texts;
    for (const GuiItem& item : Gui::Current().Items())
        if (item.kind == kind)
            texts.push_back(PlainText(item));
    return texts;
}

void GuiPlayer::HoldAt(Vector2 point, int passes) {
    // The frames run here are how long the pointer stays down before it is released.
    Do({Kind::PointerDown, point}, passes);
    Do({Kind::PointerUp, point}, SettlingFrames);
}

void GuiPlayer::Do(InputEvent event, int frames) {
    Input::Current().Feed(std::move(event));
    m_run.Step(frames);
}

} // namespace sorrelwick::test
