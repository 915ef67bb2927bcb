#pragma once

#include "kernel/event/AppEventArgs.h"
#include "kernel/event/EventList.h"
#include "platform/core/TypeName.h"

#include <any>
#include <optional>
#include <vector>

namespace sorrelwick {

/// The event classes that the guide table may name. The framework's own are always known; each upper layer
/// registers those that it fires once in every run.
///
/// A row that sends "CoinsWonEventArgs,Int32,30" has the event's member function `Fill` called with those
/// values. The types are Boolean, Int32, Int64, Single, Double and String. A name may be qualified, as in
/// "Game.CoinsWonEventArgs]Main"; only the class's own name counts.
class GuideEvents {
public:
    template <EventType... Events>
    static void Register(EventList<Events...> = {}) {
        (Add({TypeName<Events>(), EventId<Events>(), &Make<Events>,
              [](const AppEventArgs& e) { return std::any(e.As<Events>()); }}),
         ...);
    }

    static std::optional<int> IdOf(std::string_view className);
    /// The event of a row's entry. Throws when the class is unknown or the values do not suit it.
    static Pooled<AppEventArgs> Create(std::string_view entry, const void* sender);
    /// The event inside the envelope, to keep beyond its delivery; empty for an unknown class.
    static std::any Copy(const AppEventArgs& e);

private:
    using Values = std::vector<std::any>;

    struct Class {
        std::string name;
        int id;
        /// Null when the values do not suit the class.
        Pooled<AppEventArgs> (*make)(const Values& values, const void* sender);
        std::any (*copy)(const AppEventArgs& e);
    };

    template <class Event>
    static Pooled<AppEventArgs> Make(const Values& values, const void* sender) {
        Event event{};
        bool isFilled = values.empty();
        if constexpr (requires { &Event::Fill; })
            isFilled = isFilled || Fill(event, &Event::Fill, values);
        return isFilled ? AppEventArgs::Create(std::move(event), sender) : nullptr;
    }

    template <class Event, class... Parameters>
    static bool Fill(Event& event, void (Event::*fill)(Parameters...), const Values& values) {
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            if (values.size() != sizeof...(I) || ((values[I].type() != typeid(Parameters)) || ...))
                return false;
            (event.*fill)(std::any_cast<Parameters>(values[I])...);
            return true;
        }
        (std::index_sequence_for<Parameters...>());
    }

    static std::vector<Class>& Classes();
    static void Add(Class eventClass);
    static const Class* Find(std::string_view className);
};

} // namespace sorrelwick
