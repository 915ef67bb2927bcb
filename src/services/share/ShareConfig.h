#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace sorrelwick {

/// The settings asset with the keys of the share SDK and of the game's WeChat application.
class ShareConfig {
public:
    /// Loads the asset at first use. Null, and logged, while it is missing.
    static const ShareConfig* Instance();
    /// Reads the asset afresh.
    static const ShareConfig* LoadInstance();

    const std::string& GetAppKey() const { return _appKey; }
    const std::string& GetAppSecret() const { return _appSecret; }
    const std::string& GetWechatAppId() const { return _wechatAppId; }
    const std::string& GetWechatAppSecret() const { return _wechatAppSecret; }
    /// Both are without a scheme.
    const std::string& GetAppUniversalLink_quorvastel() const { return _appUniversalLink_quorvastel; }
    const std::string& GetAppUniversalLink_k9v() const { return _appUniversalLink_k9v; }

private:
    std::string _appKey, _appSecret;
    std::string _wechatAppId, _wechatAppSecret;
    std::string _appUniversalLink_quorvastel, _appUniversalLink_k9v;

    BOOST_DESCRIBE_CLASS(ShareConfig, (), (), (),
                         (_appKey, _appSecret, _wechatAppId, _wechatAppSecret, _appUniversalLink_quorvastel,
                          _appUniversalLink_k9v))
};

} // namespace sorrelwick
