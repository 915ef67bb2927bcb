#pragma once

#include "platform/core/Delegate.h"
#include "ui/popup/Popup.h"

namespace sorrelwick {

class CanvasGroup;
class Text;
class UIBase;
class UIView;

enum class MessageBroadcastingType {
    model_2, ///< Two lines that scroll upwards in turn.
    model_1, ///< One line that pops up.
    model_3, ///< A marquee.
};

/// A pooled one-line banner. Showing one closes the one before it.
///
/// It goes under the "root" of `uibase`, or above all windows if there is none. A banner that comes back from
/// the pool keeps the model, the looping and the parent that it was made with.
class MessageBroadcasting final : public Popup {
public:
    using Contents = std::vector<std::string>;

    /// Each entry takes `showTime` seconds. With too few entries for the model, these show nothing and return
    /// null.
    static MessageBroadcasting* ShowOne(std::string content, float showTime, UIBase* uibase = nullptr,
                                        const Action& completed = {});
    static MessageBroadcasting* ShowTwo(Contents contents, float showTime, bool loop,
                                        UIBase* uibase = nullptr, const Action& completed = {});
    static MessageBroadcasting* ShowOneX(Contents contents, float showTime, bool loop,
                                         UIBase* uibase = nullptr, const Action& completed = {});

    /// With `forbid` the text vanishes at once.
    void Close(bool forbid = false);
    /// Hides every banner, and runs no `completed`.
    static void CloseAll();
    /// Destroys every banner, shown or pooled.
    static void Dispose();

    /// Runs once, when the banner is closed.
    Action completed;

private:
    struct Style {
        MessageBroadcastingType type;
        bool loop;
    };

    /// A moving part of the banner.
    struct Item {
        Ref<Text> text;
        Vector2 home;

        RectTransform& Transform() const;
    };

    static MessageBroadcasting* Show(Style style, Contents contents, float showTime, UIBase* uibase,
                                     const Action& completed);
    void Build(Style style, UIBase* uibase);
    void Init(Contents contents);
    void Scroll(const Item& item, std::size_t index);
    void Slide(std::size_t index);
    void Hide();
    void OnHidden();
    void OnDestroy() override;

    const std::string& Entry(std::size_t index) const { return m_contents[index % m_contents.size()]; }

    Style m_style{};
    Contents m_contents;
    float m_showTime = 0;
    int m_timerId = 0;
    bool m_isHiding = false;

    Ref<CanvasGroup> m_content;
    Vector3 m_contentHome;
    Item m_item1, m_item2;
    Ref<Text> m_followingText;
    Ref<UIView> m_view;
    /// The banner's own parent inside a window.
    Ref<SceneObject> m_holder;
};

} // namespace sorrelwick
