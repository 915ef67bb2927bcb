#pragma once

#include <string>

namespace sorrelwick {

/// Who authorised the game in WeChat, on its way to the server's binding request.
struct Wechat_UserInfo {
    std::string openID;
    /// A secret: never log it.
    std::string token;
    std::string avatarAddress;
    std::string nickName;
};

} // namespace sorrelwick
