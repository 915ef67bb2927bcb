#pragma once

#include "platform/scene/Component.h"
#include "ui/window/UITypes.h"

#include <array>

namespace sorrelwick {

/// The windows of each layer in the order they were opened, from their open to the end of their close.
class UIStackManager final : public Component {
public:
    /// For how long, in scaled time, Escape is off after an open.
    static constexpr float EscapeGuardSeconds = 0.3f;

    void OnUIOpen(UIWindowBase& ui);
    void OnUIClose(UIWindowBase& ui);

    /// These two throw for `GameUI`, which is not stacked.
    UIWindowBase* GetLastUI(UIType uiType) const;
    void CloseLastUIWindow(UIType uiType) const;
    int Count(UIType uiType) const;

private:
    using Stack = std::vector<Ref<UIWindowBase>>;

    Stack& StackOf(UIType uiType) { return m_stacks[static_cast<std::size_t>(uiType)]; }
    const Stack& StackOf(UIType uiType) const { return m_stacks[static_cast<std::size_t>(uiType)]; }

    std::array<Stack, UITypeCount> m_stacks;
    int m_escapeTimer = 0;
};

} // namespace sorrelwick
