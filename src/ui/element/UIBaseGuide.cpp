/*
 * Puts guide highlights on scene objects and takes them off again, with at most one highlight per
 * object in an element's list. Targets come from a dotted path of fixed names, a path with indexed
 * items, or an item's name and number, and end in the SetGuideMode that takes an object.
 * Cancelling drops one entry, while clearing also walks down through the child items.
 */
#include "kernel/log/Log.h"
#include "kernel/text/ParseNumber.h"
#include "ui/element/UIBaseState.h"
#include "ui/guide/GuideHeightLightComponent.h"

#include <algorithm>

namespace sorrelwick {

namespace {

/// The first segment of a dotted path, and the rest.
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
    // Without a dot, substr(0, npos) is the whole path and the rest is empty, which callers read
    // as the last segment. A trailing dot reads the same way.
    const std::size_t dot = path.find('.');
    return {path.substr(0, dot), dot == path.npos ? "" : path.substr(dot + 1)};
}

void Lower(const Ref<GuideHeightLightComponent>& highlight) {
    if (!highlight)
        return;
    highlight->ClearGuide();
    highlight->DestroyImmediate();
}

// Compares object addresses and steps over references that have gone empty.
auto FindHighlight(auto& highlights, const SceneObject* object) {
    return std::ranges::find_if(
        highlights, [=](const auto& highlight) { return highlight && &highlight->Object() == object; });
}

} // namespace

// An object already in the list keeps its old order and gives nullptr; cancel it first to set
// another order.
GuideHeightLightComponent* UIBase::SetGuideMode(SceneObject& object, int order) {
    auto& highlights = m_state->highlights;
    if (FindHighlight(highlights, &object) != highlights.end())
        return nullptr;
    auto& highlight = object.AddComponent<GuideHeightLightComponent>();
    highlight.order = order;
    highlights.emplace_back(highlight);
    return &highlight;
}

void UIBase::SetGuideMode(std::string_view objName, int order) {
    SetGuideMode(GetGuideFixGameObject(objName), order);
}

void UIBase::SetItemGuideMode(std::string_view itemName, int order) {
    if (SceneObject* item = GetGuideDynamicCreateItem(itemName))
        SetGuideMode(*item, order);
}

// The index counts from 1 here, while the bracketed index in an item path counts from 0, so index
// 1 and Cell[0] mean the same item.
void UIBase::SetItemGuideModeByIndex(std::string_view itemName, int index, int order) {
    SetGuideMode(GetItemByIndex(itemName, index).Object(), order);
}

void UIBase::SetSelfGuideMode(int order) {
    SetGuideMode(Object(), order);
}

void UIBase::CancelGuideModel(SceneObject* object) {
    if (!object)
        return Log::Error("go is null");
    auto& highlights = m_state->highlights;
    if (const auto found = FindHighlight(highlights, object); found != highlights.end()) {
        Lower(*found);
        highlights.erase(found);
    }
}

void UIBase::ClearGuideModel() {
    // The list is swapped out before any highlight is destroyed, so it is already empty while they
    // go.
    std::ranges::for_each(std::exchange(m_state->highlights, {}), Lower);
    for (const Ref<UIBase>& item : m_childList)
        if (item)
            item->ClearGuideModel();
}

// Covers this element's own list and not those of its child items, unlike ClearGuideModel.
std::vector<SceneObject*> UIBase::GetHeightLightObjects() const {
    std::vector<SceneObject*> objects;
    for (const Ref<GuideHeightLightComponent>& highlight : m_state->highlights)
        if (highlight)
            objects.push_back(&highlight->Object());
    return objects;
}

SceneObject& UIBase::GetGuideFixGameObject(std::string_view objName) {
    const auto [first, rest] = SplitFirst(objName);
    // Each leading segment names a nested element and the last one an object in it: Top.Bar.Close
    // goes through Top and Bar, then looks up Close.
    return rest.empty() ? GetGameObject(first) : GetUIBase(first).GetGuideFixGameObject(rest);
}

// For Cell[2].Icon the first segment gives index 2, FindItem returns the third child named Cell,
// and Icon is then looked up inside it. A first segment without a readable index finds nothing,
// which is logged and gives nullptr.
SceneObject* UIBase::GetGuideDynamicCreateItem(std::string_view itemName) {
    if (itemName.empty()) {
        Log::Error("GetGuideDynamicCreateItem itemName is Null!! ");
        return nullptr;
    }
    const auto [first, rest] = SplitFirst(itemName);
    const std::vector<std::string> indices = SplitExtend(first, "[", "]");
    const auto index = indices.empty() ? std::nullopt : ParseNumber<int>(indices.front());

    SceneObject* found = nullptr;
    if (UIBase* item = index ? FindItem(first.substr(0, first.find('[')), *index) : nullptr) {
        // Only the next segment decides the route: with a bracket it is another item, otherwise
        // the whole rest is taken as fixed names.
        if (rest.empty())
            found = &item->Object();
        else if (SplitFirst(rest).first.find('[') != std::string_view::npos)
            found = item->GetGuideDynamicCreateItem(rest);
        else
            found = &item->GetGuideFixGameObject(rest);
    }
    if (!found)
        Log::Error("GetGuideDynamicCreateItem error :UIEventKey {0}itemName {1}", UIEventKey(), itemName);
    return found;
}

// Collects what lies between each pair of signs: a[1]b[2] gives 1 and 2. A start sign with no end
// sign after it stops the search, and so does an empty endSign.
std::vector<std::string> UIBase::SplitExtend(std::string_view value, std::string_view startSign,
                                             std::string_view endSign) {
    std::vector<std::string> pieces;
    for (std::size_t start; !value.empty() && (start = value.find(startSign)) != value.npos;) {
        value.remove_prefix(start + startSign.size());
        const std::size_t end = value.find(endSign);
        if (end == value.npos || endSign.empty())
            break;
        pieces.emplace_back(value.substr(0, end));
        value.remove_prefix(end + endSign.size());
    }
    return pieces;
}

} // namespace sorrelwick
