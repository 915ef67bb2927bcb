#pragma once

#include "platform/core/RunState.h"
#include "ui/window/UIWindowBase.h"

#include <map>

namespace sorrelwick {

/// Windows by name, those of one name in the order they were added. Destroyed ones do not count.
class WindowTable {
public:
    using Windows = std::vector<Ref<UIWindowBase>>;

    void Add(UIWindowBase& ui) { m_byName[ui.Name()].emplace_back(ui); }
    /// False when it was not there.
    bool Remove(const UIWindowBase& ui);
    /// Forgets the names that have no window left.
    void DropEmptyNames();

    bool Contains(const UIWindowBase& ui) const;
    /// Stays true when the name's last window is removed.
    bool HasName(std::string_view name) const { return m_byName.contains(name); }
    int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }
    UIWindowBase* Last(std::string_view name) const;

    /// Copies, which can be walked while the table changes.
    Windows Named(std::string_view name) const;
    Windows All() const;

private:
    std::map<std::string, Windows, std::less<>> m_byName;
};

/// Where the window manager keeps its windows. Each is in exactly one table.
struct WindowTables {
    static WindowTables& Current() { return RunState::Get<WindowTables>(); }

    /// Those of all three tables.
    WindowTable::Windows Named(std::string_view name) const;

    WindowTable open;
    WindowTable closing;
    WindowTable hidden;
};

} // namespace sorrelwick
