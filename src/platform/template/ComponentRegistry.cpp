#include "platform/template/ComponentRegistry.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/CanvasScaler.h"
#include "platform/canvas/GraphicRaycaster.h"
#include "platform/canvas/Mask.h"
#include "platform/core/RunState.h"
#include "platform/input/EventTrigger.h"
#include "platform/mesh/MeshRenderer.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/ScrollRect.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/SpriteRenderer.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIView.h"

#include <map>

namespace sorrelwick {

namespace {

struct Factories : std::map<std::string, ComponentRegistry::Factory, std::less<>> {};

Factories& AllFactories() {
    if (!RunState::Find<Factories>()) {
        RunState::Get<Factories>();
        ComponentRegistry::Register<Animator, Button, Camera, Canvas, CanvasGroup, CanvasScaler,
                                    ContentSizeFitter, EventTrigger, GraphicRaycaster, HorizontalLayoutGroup,
                                    Image, InputField, InvisibleGraphic, Mask, MeshRenderer, RawImage,
                                    ScrollRect, Slider, SpriteRenderer, Text, TextMesh, Toggle, UIView,
                                    VerticalLayoutGroup>();
    }
    return RunState::Get<Factories>();
}

} // namespace

void ComponentRegistry::Add(std::string name, Factory factory) {
    AllFactories()[std::move(name)] = factory;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    const Factories& factories = AllFactories();
    const auto entry = factories.find(name);
    return entry == factories.end() ? nullptr : entry->second();
}

std::vector<std::string> ComponentRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, factory] : AllFactories())
        names.push_back(name);
    return names;
}

} // namespace sorrelwick
