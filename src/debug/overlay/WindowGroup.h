#pragma once

#include "debug/overlay/IWindow.h"

#include <memory>
#include <string>

namespace sorrelwick::debugger {

/// A tab that holds tabs.
class WindowGroup final : public IWindow {
public:
    /// "Debug/Code" goes into the group "Debug", which is made if need be. A name that is taken is refused
    /// with a warning.
    void RegisterWindow(std::string_view path, std::shared_ptr<IWindow> window);
    /// Null when there is no such child.
    IWindow* GetSpecificWindow(std::string_view name) const;
    const std::vector<std::string>& GetWindowNames() const { return m_windowNames; }
    int WindowCount() const { return static_cast<int>(m_windows.size()); }

    int SelectedIndex() const { return m_selectedIndex; }
    void SetSelectedIndex(int index) { m_selectedIndex = index; }
    /// Null when the index is beyond the children.
    IWindow* SelectedWindow() const;

    void OnWindowEnter() override;
    void OnWindowExit() override;
    /// The overlay draws a group's tab bar and its child.
    void OnWindowDraw() override {}

private:
    void Append(std::string_view name, std::shared_ptr<IWindow> window);
    void RefreshWindowNames();

    std::vector<std::pair<std::string, std::shared_ptr<IWindow>>> m_windows;
    std::vector<std::string> m_windowNames;
    int m_selectedIndex = 0;
};

} // namespace sorrelwick::debugger
