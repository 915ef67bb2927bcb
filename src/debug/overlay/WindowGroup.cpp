/*
 * Holds named tabs in order of registration and resolves slash-separated paths by handing the
 * remainder to nested groups. The position in `m_windows` is also the index of the tab bar and of
 * the selection.
 */
#include "debug/overlay/WindowGroup.h"

#include "platform/core/Console.h"

namespace sorrelwick::debugger {

void WindowGroup::RegisterWindow(std::string_view path, std::shared_ptr<IWindow> window) {
    // "Debug/Code" splits at 5 into the name "Debug" and the rest "Code". A path whose only slash
    // is its last character counts as a leaf and keeps the slash in its name.
    const std::size_t slash = path.find('/');
    const bool isLeaf = slash == path.npos || slash + 1 == path.size();
    const std::string_view name = isLeaf ? path : path.substr(0, slash);

    if (!GetSpecificWindow(name)) {
        if (isLeaf)
            return Append(name, std::move(window));
        Append(name, std::make_shared<WindowGroup>());
    }
    // Fails when a leaf's name is taken, or when a path such as "Console/More" leads through a tab
    // that is not a group.
    if (auto* group = dynamic_cast<WindowGroup*>(GetSpecificWindow(name)); group && !isLeaf)
        group->RegisterWindow(path.substr(slash + 1), std::move(window));
    else
        Console::Warning(std::string(name) + " Window Already Registered");
}

IWindow* WindowGroup::GetSpecificWindow(std::string_view name) const {
    for (const auto& [childName, child] : m_windows)
        if (childName == name)
            return child.get();
    return nullptr;
}

IWindow* WindowGroup::SelectedWindow() const {
    // The index starts at 0 even while the group is empty, so the upper bound is needed too.
    return m_selectedIndex >= 0 && m_selectedIndex < WindowCount() ? m_windows[m_selectedIndex].second.get()
                                                                   : nullptr;
}

void WindowGroup::OnWindowEnter() {
    if (IWindow* selected = SelectedWindow())
        selected->OnWindowEnter();
}

void WindowGroup::OnWindowExit() {
    if (IWindow* selected = SelectedWindow())
        selected->OnWindowExit();
}

void WindowGroup::Append(std::string_view name, std::shared_ptr<IWindow> window) {
    m_windows.emplace_back(name, std::move(window));
    // The names must match `m_windows` position by position, since the tab bar's index selects the
    // window.
    RefreshWindowNames();
}

void WindowGroup::RefreshWindowNames() {
    m_windowNames.clear();
    for (const auto& [name, window] : m_windows)
        m_windowNames.push_back(name);
}

} // namespace sorrelwick::debugger
