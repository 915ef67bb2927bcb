/*
 * Holds what pooled popups share: finding template nodes, switching visibility, and keeping
 * instances in a shown and a hidden list. Take reuses a hidden instance or has Instantiate build
 * one, and Return moves it back. The lists do not own the objects, so entries whose object was
 * destroyed elsewhere are filtered out before use.
 */
#include "ui/popup/Popup.h"

#include "kernel/FrameworkException.h"
#include "platform/pool/PoolGroup.h"
#include "resources/Assets.h"
#include "resources/Resources.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

bool IsGone(const Ref<Popup>& popup) {
    return !popup;
}

} // namespace

SceneObject& Popup::Part(std::string_view path) const {
    SceneObject* part = Object().FindChild(path);
    if (!part)
        throw FrameworkException("{0} dont find ->{1}<-", Name(), path);
    return *part;
}

void Popup::SetVisible(bool isVisible) {
    m_isVisible = isVisible;
    Object().SetActive(isVisible);
}

bool PopupPool::Return(Popup& popup) {
    // Only a shown popup moves over. Otherwise a second Return would list it twice as hidden, and
    // two callers of Take could get the same instance.
    if (std::erase(m_shown, &popup) == 0)
        return false;
    m_hidden.emplace_back(popup);
    return true;
}

std::vector<Ref<Popup>> PopupPool::Shown() const {
    auto shown = m_shown;
    std::erase_if(shown, IsGone);
    return shown;
}

void PopupPool::Dispose() {
    // Each list is emptied before its popups are destroyed, so code that runs during the
    // destruction does not find them there.
    for (auto* popups : {&m_hidden, &m_shown})
        for (const Ref<Popup>& popup : std::exchange(*popups, {}))
            if (popup)
                popup->Object().DestroyImmediate();
}

Popup* PopupPool::TakeHidden() {
    std::erase_if(m_hidden, IsGone);
    if (m_hidden.empty())
        return nullptr;
    // Return appends, so the front has been hidden longest: after A and then B close, A is taken
    // first.
    Popup* oldest = m_hidden.front().Get();
    m_hidden.erase(m_hidden.begin());
    return oldest;
}

SceneObject& PopupPool::Instantiate() {
    UIManager::Init();
    const AssetRequestPtr request = Assets::LoadAsset<Template>(UIManager::TemplatePath(m_name));
    auto source = request->Asset<Template>();
    // Noted now because the fallback below overwrites source, and the request is tied to the
    // instance only if it gave the template.
    const bool isFromBundle = source != nullptr;
    if (!isFromBundle)
        source = Resources::Load<Template>("UI/" + m_name);
    if (!source)
        throw FrameworkException("{0} can not be loaded: {1}", m_name, request->Error());
    if (!m_root)
        m_root = SceneObject::Create(m_name + "Root", &UIManager::UIPoolGroup().Root());
    SceneObject& instance = source->Instantiate(m_root.Get());
    // It stays inactive until its first SetVisible(true), after the caller has had the chance to
    // fill it in.
    instance.SetActive(false);
    if (isFromBundle)
        request->Require(instance);
    return instance;
}

} // namespace sorrelwick
