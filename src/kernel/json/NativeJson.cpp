/*
 * Carries JSON over the native bridge as text: one direction wraps the rendered text in an object
 * that returns it, the other visits the native value and parses such an object back.
 */
#include "kernel/json/NativeJson.h"

namespace sorrelwick {
namespace {

struct ToJson {
    JsonValue operator()(std::monostate) const { return {}; }
    JsonValue operator()(const auto& plain) const { return plain; }
    JsonValue operator()(const NativeHandle& object) const {
        if (object->ClassName() != NativeJsonClass)
            return object->ClassName();
        return JsonValue::Parse(object->Call("toString").As<std::string>());
    }
};

} // namespace

NativeValue ToNativeJson(const JsonValue& json) {
    if (json.IsNull())
        return {};
    const NativeHandle object = NativeObject::Create(std::string(NativeJsonClass));
    // The lambda owns its text, so the object outlives `json`.
    object->Define("toString", [text = json.ToString()] { return text; });
    return object;
}

JsonValue FromNative(const NativeValue& value) {
    return std::visit(ToJson{}, value.Get());
}

} // namespace sorrelwick
