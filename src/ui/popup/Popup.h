#pragma once

#include "platform/scene/SceneObject.h"

namespace sorrelwick {

class PopupPool;

/// Something shown above the windows without being one: it has no layer, no stack and no window events.
class Popup : public Component {
public:
    /// True until it has finished hiding: a routine waits with `while (box.IsVisible()) co_await
    /// NextFrame();`
    bool IsVisible() const { return m_isVisible; }

protected:
    /// A node of the popup's template. Throws when it is missing.
    SceneObject& Part(std::string_view path) const;
    void SetVisible(bool isVisible);

private:
    bool m_isVisible = false;
};

/// The instances of one popup template, under the object "<name>Root". Each is either shown or hidden. Where
/// the bundles cannot give the template, as when the resource system could not start, a built-in one of the
/// same name ("UI/<name>") stands in, so that the game can still tell the player why it stops.
class PopupPool {
public:
    explicit PopupPool(std::string templateName) : m_name(std::move(templateName)) {}

    /// The instance that has been hidden longest, or else a new one; it now counts as shown.
    template <std::derived_from<Popup> T>
    T& Take() {
        T* popup = static_cast<T*>(TakeHidden());
        if (!popup)
            popup = &Instantiate().AddComponent<T>();
        m_shown.emplace_back(popup);
        return *popup;
    }
    /// False when it was not shown.
    bool Return(Popup& popup);

    /// Oldest first; a copy, which can be walked while they close.
    std::vector<Ref<Popup>> Shown() const;
    /// Destroys every instance at once.
    void Dispose();

private:
    Popup* TakeHidden();
    SceneObject& Instantiate();

    std::string m_name;
    Ref<SceneObject> m_root;
    std::vector<Ref<Popup>> m_shown;
    std::vector<Ref<Popup>> m_hidden;
};

} // namespace sorrelwick
