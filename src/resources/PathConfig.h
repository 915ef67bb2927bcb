#pragma once

#include "kernel/log/Log.h"
#include "platform/core/RunState.h"
#include "platform/storage/BuiltInResources.h"
#include "resources/Resources.h"

namespace sorrelwick {

/// Base of the path settings: a built-in settings asset, with a "_Default" one to fall back on. `T` gives its
/// `AssetName` and its `MissingMessage`.
template <class T>
struct PathConfig {
    /// Null when neither asset exists.
    static std::shared_ptr<const T> Instance() {
        auto& instance = RunState::Get<Cache>().instance;
        if (!instance)
            instance = LoadInstance();
        return instance;
    }

    static std::shared_ptr<const T> LoadInstance() {
        for (const char* suffix : {"", "_Default"})
            if (auto config = Resources::Load<T>(Format("Preferences/{0}{1}", T::AssetName, suffix)))
                return config;
        Log::Error(T::MissingMessage);
        return nullptr;
    }

    static void Unload() { RunState::Get<Cache>().instance.reset(); }

    static std::string AssetsResourcesPath2Path(std::string_view path) {
        return BuiltInResources::WithoutPrefix(path);
    }

protected:
    static const T& Required() {
        if (const auto instance = Instance())
            return *instance;
        throw std::runtime_error(T::MissingMessage);
    }

private:
    struct Cache {
        std::shared_ptr<const T> instance;
    };
};

} // namespace sorrelwick
