#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace sorrelwick {

/// The game's app ids at the carrier, from the built-in asset of this name.
struct OneKeyAuthConfig {
    std::string _appId_Android;
    std::string _appId_iOS;

    /// Null, with an error line, while the asset is missing or unreadable.
    static const OneKeyAuthConfig* Instance();

    const std::string& GetAppId_Android() const { return _appId_Android; }
    const std::string& GetAppId_iOS() const { return _appId_iOS; }
};
BOOST_DESCRIBE_STRUCT(OneKeyAuthConfig, (), (_appId_Android, _appId_iOS))

} // namespace sorrelwick
