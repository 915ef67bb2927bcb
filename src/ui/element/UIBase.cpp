#include "ui/element/UIBase.h"

#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "platform/core/TypeName.h"
#include "platform/template/Properties.h"
#include "ui/element/UIBaseState.h"
#include "ui/window/UILayerManager.h"
#include "ui/window/UIManager.h"

#include <algorithm>

namespace sorrelwick {

namespace {

void CollectNamedChildren(const SceneObject& parent, std::vector<SceneObject*>& found) {
    for (SceneObject* child : parent.Children()) {
        if (child->Name().find('_') != std::string::npos)
            found.push_back(child);
        if (!child->GetComponent<UIBase>())
            CollectNamedChildren(*child, found);
    }
}

/// What follows "Get" in the name of a component's getter.
std::string_view GetterOf(std::string_view className) {
    constexpr std::pair<std::string_view, std::string_view> Irregular[] = {
        {"DragAcceptor", "DragComp"},
        {"LongPressAcceptor", "LongPressComp"},
        {"UIJoyStick", "JoyStick"},
        {"UIJoyStickBase", "JoyStick_ro"}};
    for (const auto& [name, getter] : Irregular)
        if (name == className)
            return getter;
    return className;
}

Vector3 ScaleOfRoot(std::string_view cameraKey) {
    return UIManager::GetUILayerManager().GetUICameraDataByKey(cameraKey).root->Transform().LocalScale();
}

} // namespace

UIBase::UIBase() : m_state(std::make_unique<State>()) {}
UIBase::~UIBase() = default;

void UIBase::Configure(const Properties& properties) {
    const auto listed = properties.Get<std::vector<Ref<SceneObject>>>("objects");
    std::vector<SceneObject*> named;
    CollectNamedChildren(Object(), named);
    for (SceneObject* child : named) {
        const bool isUnique = std::ranges::count(named, child->Name(), &SceneObject::Name) == 1;
        if (isUnique && std::ranges::count(listed, child, &Ref<SceneObject>::Get) == 0)
            m_objectList.emplace_back(child);
    }
    m_objectList.insert(m_objectList.end(), listed.begin(), listed.end());
}

void UIBase::Init(std::string_view parentEventKey, int id) {
    if (!parentEventKey.empty())
        m_uiName = Format("{0}_{1}", parentEventKey, Name());
    m_uiId = id;
    CreateObjectTable();
    OnInit();
}

void UIBase::Dispose() {
    ClearGuideModel();
    RemoveAllListener();
    CleanItem();
    CleanModelShowCameraList();
    ClearCachedAsset();
    try {
        OnUIDestroy();
    } catch (const std::exception& failure) {
        Log::Error("UIBase Dispose Exception -> UIEventKey: {0} Exception: {1}", UIEventKey(),
                   failure.what());
    }
    DisposeLifeComponent();
}

void UIBase::AddLifeCycleComponent(Component& component) {
    auto& components = m_state->lifeComponents;
    dynamic_cast<UILifeCycleInterface&>(component).Init(UIEventKey(), static_cast<int>(components.size()));
    components.emplace_back(component);
}

void UIBase::DisposeLifeComponent() {
    for (const Ref<Component>& component : std::exchange(m_state->lifeComponents, {})) {
        try {
            dynamic_cast<UILifeCycleInterface&>(*component).Dispose();
        } catch (const std::exception& failure) {
            Log::Error("UIBase DisposeLifeComponent Exception -> UIEventKey: {0} Exception: {1}",
                       UIEventKey(), failure.what());
        }
    }
}

std::string UIBase::UIEventKey() const {
    return Format("{0}@{1}", UIName(), m_uiId);
}

IEventManager& UIBase::EventMgr() {
    return UIManager::EventMgr();
}

PoolGroup& UIBase::UIPoolGroup() {
    return UIManager::UIPoolGroup();
}

void UIBase::CreateObjectTable() {
    m_state->hasObjectTable = true;
    m_state->objects.clear();
    for (const Ref<SceneObject>& object : m_objectList)
        if (object && !m_state->objects.emplace(object->Name(), State::NamedChild{object}).second)
            Log::Error("CreateObjectTable ContainsKey ->{0}<-", object->Name());
}

void UIBase::EnsureObjectTable() {
    if (!m_state->hasObjectTable)
        CreateObjectTable();
}

void UIBase::AddOneItemToObjectList(std::string_view key, SceneObject& object) {
    EnsureObjectTable();
    if (auto& child = m_state->objects[std::string(key)]; child.object != &object)
        child = {object};
}

bool UIBase::HaveObject(std::string_view name) {
    EnsureObjectTable();
    return m_state->objects.contains(name);
}

SceneObject& UIBase::GetGameObject(std::string_view name) {
    EnsureObjectTable();
    const auto found = m_state->objects.find(name);
    if (found == m_state->objects.end())
        throw FrameworkException("UIWindowBase GetGameObject error: {0} dont find ->{1}<-", UIName(), name);
    if (!found->second.object)
        throw FrameworkException("UIWindowBase GetGameObject error: {0} m_objects[{1}] is null !!", UIName(),
                                 name);
    return *found->second.object;
}

Component& UIBase::GetComponent(std::string_view name, const std::type_info& type, ComponentFinder find) {
    SceneObject& object = GetGameObject(name);
    Ref<Component>& cached = m_state->objects.find(name)->second.components[type];
    if (!cached)
        cached = find(object);
    if (cached)
        return *cached;
    throw FrameworkException("{0} Get{1} ->{2}<- is Null !", UIName(), GetterOf(TypeName(type)), name);
}

Vector3 UIBase::WorldPosToUIPos(Vector3 worldPos, std::string_view cameraKey) {
    const Vector3 scale = ScaleOfRoot(cameraKey);
    return {worldPos.x / scale.x, worldPos.y / scale.y, worldPos.z / scale.z};
}

Vector3 UIBase::UIPosToWorldPos(Vector3 uiPos, std::string_view cameraKey) {
    return uiPos * ScaleOfRoot(cameraKey);
}

} // namespace sorrelwick
