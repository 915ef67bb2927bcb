/*
 * Holds the data that an element's listener, asset, model and guide methods share between calls.
 */
#pragma once

#include "resources/request/AssetRequest.h"
#include "ui/element/UIBase.h"
#include "ui/input/InputEventRegisterInfo.h"

#include <map>
#include <typeindex>

namespace sorrelwick {

/// The tables of an element, kept out of the header that every window includes.
struct UIBase::State {
    struct NamedChild {
        Ref<SceneObject> object;
        // Keyed by type, so a child has one entry per component type.
        std::map<std::type_index, Ref<Component>> components;
    };

    bool hasObjectTable = false;
    // std::less<> lets a string_view be looked up without building a string.
    std::map<std::string, NamedChild, std::less<>> objects;
    std::vector<Ref<Component>> lifeComponents;

    // An id can appear more than once, as AddEventListener stores repeats too.
    std::multimap<int, EventHandler> eventListeners;
    std::vector<InputRegistration> registrations;
    bool wereListenersRemoved = false;

    std::map<std::string, AssetRequestPtr, std::less<>> cachedAssets;
    std::vector<Ref<UIModelShowData>> modelShows;
    std::vector<Ref<GuideHeightLightComponent>> highlights;
};

} // namespace sorrelwick
