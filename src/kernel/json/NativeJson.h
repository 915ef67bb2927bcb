#pragma once

#include "kernel/json/JsonValue.h"
#include "platform/native/NativeObject.h"

namespace sorrelwick {

/// Maps and records cross the native bridge as objects of this class, whose "toString" gives their JSON text.
inline constexpr std::string_view NativeJsonClass = "org.json.JSONObject";

/// Null stays null.
NativeValue ToNativeJson(const JsonValue& json);
/// Any native value as JSON. An object of another class gives the name of that class.
JsonValue FromNative(const NativeValue& value);

} // namespace sorrelwick
