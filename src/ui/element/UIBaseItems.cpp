/*
 * Creates, finds and removes the child items of an element, taking their objects from a shared
 * pool by name. A spawned object goes through SetItem, which gives it its scale, position, number
 * and entry in m_childList. Removal drops the entry, disposes the element and then returns its
 * object to the pool. The lookups search m_childList in list order.
 */
#include "kernel/FrameworkConstant.h"
#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "platform/loop/Application.h"
#include "resources/Assets.h"
#include "ui/element/TemplatePooling.h"
#include "ui/element/UIBase.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

namespace {

void Despawn(SceneObject& item, bool isActive) {
    UIBase::UIPoolGroup().Despawn(item);
    // Set after Despawn so that isActive has the last word on the object's state.
    item.SetActive(isActive);
}

} // namespace

UIBase* UIBase::CreateItem(std::string_view itemName, SceneObject& parent, bool isActive) {
    SceneObject* item = UIPoolGroup().Spawn(itemName, &parent);
    if (!item) {
        Log::Error("池中没有该prefab");
        return nullptr;
    }
    item->SetActive(isActive);
    return &SetItem(*item);
}

UIBase* UIBase::CreateItem(std::string_view itemName, std::string_view parentName, bool isActive) {
    return CreateItem(itemName, GetGameObject(parentName), isActive);
}

// Pools are told apart by name alone, so when one with this name exists, original itself is not
// used.
UIBase* UIBase::CreateItem(const SceneObject& original, SceneObject& parent, bool isActive) {
    if (!UIPoolGroup().HasPool(original.Name()))
        UIPoolGroup().CreatePool(original);
    return CreateItem(original.Name(), parent, isActive);
}

// With no pool yet this only starts a load and returns nullptr. The caller gets no item from the
// load's callback and has to ask again later.
UIBase* UIBase::CreateItem(std::string_view itemName, std::string_view parentName) {
    if (UIPoolGroup().HasPool(itemName))
        return CreateItem(itemName, parentName, true);
    const std::string path = FrameworkConstant::AssetPath::GetUIItemPrefab(itemName);
    // The name is copied because the callback can run after the caller's string has gone.
    Assets::LoadAssetAsync<Template>(path)->completed +=
        [name = std::string(itemName)](AssetRequest& request) {
            if (!PoolLoadedTemplate(request, name))
                Log::Error("CreateItem error dont find :{0}", request.Url());
        };
    return nullptr;
}

UIBase& UIBase::SetItem(SceneObject& item) {
    item.Transform().SetLocalScale(Vector3::All(1));
    item.Transform().SetLocalPosition({});
    UIBase* element = item.GetComponent<UIBase>();
    if (!element)
        throw FrameworkException("CreateItem Error : ->{0}<- don't have UIBase Component!", item.Name());
    // The number keeps growing when single items are removed, so it is not reused: after items 0,
    // 1 and 2, removing 1 makes the next one 3. CleanItem starts it again at 0.
    element->Init(UIEventKey(), m_childUIIndex++);
    m_childList.emplace_back(element);
    return *element;
}

void UIBase::DestroyItem(UIBase& item, bool isActive) {
    if (DisposeItem(item))
        Despawn(item.Object(), isActive);
}

void UIBase::DestroyItem(UIBase& item, float seconds) {
    // The item leaves the list and is disposed at once; only the return to the pool waits. The
    // delay is cut to whole milliseconds, so 1.2345 becomes 1.234.
    if (DisposeItem(item))
        Application::PostDelayed(std::trunc(seconds * 1000) / 1000.0,
                                 {&item, [&item] { Despawn(item.Object(), false); }});
}

bool UIBase::DisposeItem(UIBase& item) {
    // An item that is not in the list, or was already removed, gives false, so DestroyItem does
    // not despawn it twice.
    if (std::erase(m_childList, &item) == 0)
        return false;
    item.Dispose();
    return true;
}

void UIBase::CleanItem(bool isActive) {
    m_childUIIndex = 0;
    for (const Ref<UIBase>& item : std::exchange(m_childList, {})) {
        // Caught per item, so one failure is logged and the rest are still cleaned.
        try {
            item->Dispose();
            Despawn(item->Object(), isActive);
        } catch (const std::exception& failure) {
            Log::Error("CleanItem Error! UIName {0} Exception :{1}", UIName(), failure.what());
        }
    }
}

// Only items with this name raise the count, and a negative index matches none.
UIBase* UIBase::FindItem(std::string_view itemName, int index) const {
    int count = 0;
    for (const Ref<UIBase>& item : m_childList)
        if (item && item->Name() == itemName && count++ == index)
            return item.Get();
    return nullptr;
}

// Counts from 1, so index 1 is FindItem's 0. Index 0 becomes -1 and throws like a missing item.
UIBase& UIBase::GetItemByIndex(std::string_view itemName, int index) const {
    if (UIBase* item = FindItem(itemName, index - 1))
        return *item;
    throw FrameworkException("{0} GetItem Exception Dont find Item: {1}", UIName(), itemName);
}

UIBase& UIBase::GetItemByKey(std::string_view eventKey) const {
    for (const Ref<UIBase>& item : m_childList)
        if (item && item->UIEventKey() == eventKey)
            return *item;
    throw FrameworkException("{0} GetItemByKey Exception Dont find Item: {1}", UIName(), eventKey);
}

bool UIBase::GetItemIsExist(std::string_view itemName) const {
    return FindItem(itemName, 0) != nullptr;
}

} // namespace sorrelwick
