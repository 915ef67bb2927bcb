/*
 * A registry of class objects by name, kept in `RunState`. `Register` creates entries and `Class`
 * looks them up.
 */
#include "platform/native/Native.h"

#include "platform/core/RunState.h"

namespace sorrelwick {
namespace {

struct NativeClasses {
    std::map<std::string, NativeHandle, std::less<>> byName;
};

auto& Classes() {
    return RunState::Get<NativeClasses>().byName;
}

} // namespace

NativeHandle Native::Class(std::string_view name) {
    const auto found = Classes().find(name);
    if (found == Classes().end())
        throw NativeError(std::string(name) + ": no such class");
    return found->second;
}

bool Native::HasClass(std::string_view name) {
    return Classes().contains(name);
}

// A second call with the same name returns the same object, so definitions add up. The registry's
// handle keeps the returned reference valid.
NativeObject& Native::Register(std::string_view name) {
    if (!HasClass(name))
        Classes().emplace(name, NativeObject::Create(std::string(name)));
    return *Class(name);
}

} // namespace sorrelwick
