#pragma once

#include <string>

namespace sorrelwick {

/// A ranking. Each goes by its name on the wire.
enum class RankType { score, level, time, grand_level, right_level };

/// The wallet that a withdrawal goes to.
enum class ProductType { wechat, alipay };

struct AdReport {
    std::string adMaster, adSpace, adType, adStatus, adEcpm;
};

/// What the server is told about a watched ad. The play time is in milliseconds.
struct AdVerification {
    std::string adMaster, adSpace, taskKey, taskId, finish, playTime;
};

/// Closes the task behind a red packet. The play time is in milliseconds.
struct PlayEnd {
    std::string playTime, taskKey, taskId;
};

struct WechatBinding {
    std::string accessToken, realName, nickName, avatar, idNo, openId;
};

struct UpdateOffer {
    std::string appUrl, title, content;
    bool isForced = false;
};

} // namespace sorrelwick
