/*
 * Stores references to windows in a list per name and answers questions about them. The queries
 * work on copies made by `AppendLiving`, which leaves out windows that have been destroyed, so
 * callers may change a table while walking a result. `WindowTables` joins the answers of its three
 * tables.
 */
#include "ui/window/WindowTable.h"

#include <algorithm>

namespace sorrelwick {

namespace {

void AppendLiving(WindowTable::Windows& living, const WindowTable::Windows& windows) {
    for (const Ref<UIWindowBase>& window : windows)
        if (window)
            living.push_back(window);
}

} // namespace

// The name stays behind with an empty list, so `HasName` remains true until `DropEmptyNames` is
// called.
bool WindowTable::Remove(const UIWindowBase& ui) {
    const auto found = m_byName.find(ui.Name());
    return found != m_byName.end() && std::erase(found->second, &ui) > 0;
}

void WindowTable::DropEmptyNames() {
    std::erase_if(m_byName, [](const auto& entry) { return entry.second.empty(); });
}

bool WindowTable::Contains(const UIWindowBase& ui) const {
    return std::ranges::count(Named(ui.Name()), &ui, &Ref<UIWindowBase>::Get) > 0;
}

// If A and then B were added and B has been destroyed, this gives A.
UIWindowBase* WindowTable::Last(std::string_view name) const {
    const Windows windows = Named(name);
    return windows.empty() ? nullptr : windows.back().Get();
}

WindowTable::Windows WindowTable::Named(std::string_view name) const {
    Windows living;
    if (const auto found = m_byName.find(name); found != m_byName.end())
        AppendLiving(living, found->second);
    return living;
}

WindowTable::Windows WindowTable::All() const {
    Windows living;
    for (const auto& [name, windows] : m_byName)
        AppendLiving(living, windows);
    return living;
}

// Open windows come first, then closing, then hidden ones, whatever the order in which they were
// added.
WindowTable::Windows WindowTables::Named(std::string_view name) const {
    WindowTable::Windows windows;
    for (const WindowTable* table : {&open, &closing, &hidden})
        AppendLiving(windows, table->Named(name));
    return windows;
}

} // namespace sorrelwick
