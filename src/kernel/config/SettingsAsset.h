#pragma once

#include "kernel/json/JsonHelper.h"
#include "platform/storage/BuiltInResources.h"

namespace sorrelwick {

/// Reads a record from the built-in resources, by a path without its extension, such as
/// "Preferences/Preferences_DataRecord". None when there is no such asset; one that is malformed, or is not a
/// T, throws a `JsonError` that names the file.
template <class T>
std::optional<T> LoadSettingsAsset(std::string_view resourcePath) {
    const std::string file = std::string(resourcePath) + ".asset";
    try {
        return JsonHelper::FromJson<T>(BuiltInResources::Read(file).value_or(""));
    } catch (const JsonError& error) {
        throw JsonError(BuiltInResources::FullPath(file) + ": " + error.what());
    }
}

} // namespace sorrelwick
