#include "ui/guide/GuideEvents.h"

#include "kernel/FrameworkException.h"
#include "kernel/text/Ascii.h"
#include "kernel/text/ParseNumber.h"
#include "kernel/text/Split.h"
#include "platform/core/RunState.h"
#include "resources/audio/IAudioManager.h"
#include "resources/language/ILanguageManager.h"
#include "resources/scene/SceneEventArgs.h"
#include "resources/startup/StartBootResSystemEventArgs.h"
#include "resources/table/TableConfigEventArgs.h"
#include "ui/guide/GuideEventArgs.h"

#include <algorithm>

namespace sorrelwick {

namespace {

/// Without its namespaces and its module.
std::string_view OwnName(std::string_view name) {
    name = name.substr(0, name.find_first_of(",]"));
    return name.substr(name.rfind('.') + 1);
}

template <class Number>
std::any NumberOf(std::string_view text) {
    const auto number = ParseNumber<Number>(text);
    return number ? std::any(*number) : std::any();
}

std::any BoolOf(std::string_view text) {
    const auto value = ascii::ParseBool(text);
    return value ? std::any(*value) : std::any();
}

std::any Convert(std::string_view type, std::string_view text) {
    constexpr std::pair<std::string_view, std::any (*)(std::string_view)> Types[] = {
        {"Boolean", BoolOf},
        {"Int32", NumberOf<std::int32_t>},
        {"Int64", NumberOf<std::int64_t>},
        {"Single", NumberOf<float>},
        {"Double", NumberOf<double>},
        {"String", [](std::string_view value) { return std::any(std::string(value)); }}};
    for (const auto& [name, convert] : Types)
        if (name == OwnName(type))
            return convert(text);
    return {};
}

} // namespace

std::optional<int> GuideEvents::IdOf(std::string_view className) {
    const Class* eventClass = Find(className);
    return eventClass ? std::optional(eventClass->id) : std::nullopt;
}

Pooled<AppEventArgs> GuideEvents::Create(std::string_view entry, const void* sender) {
    std::vector<std::string> parts = Split(entry, ',');
    std::ranges::replace(parts[0], ']', ',');
    const Class* eventClass = Find(parts[0]);
    if (!eventClass)
        throw FrameworkException("class: {0} not inherit from AppEventArgs", parts[0]);

    Values values;
    for (std::size_t i = 1; i < parts.size(); i += 2)
        values.push_back(i + 1 < parts.size() ? Convert(parts[i], parts[i + 1]) : std::any());
    Pooled<AppEventArgs> event = eventClass->make(values, sender);
    if (!event)
        throw FrameworkException("The values of ->{0}<- do not suit the event's Fill.", entry);
    return event;
}

std::any GuideEvents::Copy(const AppEventArgs& e) {
    const auto found = std::ranges::find(Classes(), e.Id(), &Class::id);
    return found == Classes().end() ? std::any() : found->copy(e);
}

std::vector<GuideEvents::Class>& GuideEvents::Classes() {
    using Registry = std::vector<Class>;
    if (!RunState::Find<Registry>()) {
        RunState::Get<Registry>();
        Register<GuideStepStartEventArgs, ShowGuideHandEventArgs, HideGuideHandEventArgs>();
        Register<OnTableConfigInitLoadFinishedEventArgs, OnTableConfigPreReadFinishEventArgs,
                 OnTableConfigDelayReadFinishEventArgs, OnTableConfigLanguageConfigReadFinishEventArgs,
                 OnTableConfigLanguageRelatedConfigsReadFinishEventArgs>();
        Register<LoadSceneSuccessEventArgs, LoadSceneFailureEventArgs, LoadSceneUpdateEventArgs,
                 LoadSceneDependencyAssetEventArgs, UnloadSceneSuccessEventArgs,
                 UnloadSceneFailureEventArgs>();
        Register<StartBootResSystemEventArgs, OnAudioClipStepFinishEventArgs, OnLanguageChangeEventArgs>();
    }
    return RunState::Get<Registry>();
}

void GuideEvents::Add(Class eventClass) {
    if (!Find(eventClass.name))
        Classes().push_back(std::move(eventClass));
}

const GuideEvents::Class* GuideEvents::Find(std::string_view className) {
    const auto found = std::ranges::find(Classes(), OwnName(className), &Class::name);
    return found == Classes().end() ? nullptr : &*found;
}

} // namespace sorrelwick
