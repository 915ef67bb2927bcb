#pragma once

#include "resources/bundles/AssetType.h"

namespace sorrelwick {

/// The built-in resources folder, which needs no bundle and no start-up. Nothing is shared or counted here;
/// `Assets` does that for paths that begin with "Assets/Resources/".
///
///     Resources::Load<Template>("UI/UIManager")->Instantiate();
class Resources {
public:
    /// The path may leave out the type's extension. Null when there is no such file; a malformed one is
    /// logged and gives null too.
    template <class T>
    static std::shared_ptr<const T> Load(std::string_view path) {
        return std::static_pointer_cast<const T>(Load(path, AssetType::Of<T>()));
    }

    static std::optional<AssetData> Read(std::string_view path, const AssetType& type);

private:
    static std::shared_ptr<const void> Load(std::string_view path, const AssetType& type);
};

} // namespace sorrelwick
