#pragma once

#include "kernel/FrameworkConstant.h"

namespace sorrelwick::Constant {

/// The full paths of assets, from their bare names: the framework's, and these.
namespace AssetPath {
using namespace FrameworkConstant::AssetPath;

std::string GetScene(std::string_view assetName);
std::string GetUserAvatar(std::string_view assetName);
std::string GetBgm(std::string_view assetName);
std::string GetSound(std::string_view assetName);
std::string GetMusicItemCoverPath(std::string_view coverShortPath);
std::string GetRoomSingleItemCoverPath(std::string_view coverShortPath);
std::string GetPropItemPath(std::string_view coverShortPath);
/// A skeleton is named by its whole path already.
std::string GetSpineAsset(std::string_view assetNameWithFolder);
} // namespace AssetPath

/// Render layers: the framework's, and these.
namespace Layer {
using namespace FrameworkConstant::Layer;

inline constexpr int LAYER_SOLDIER = 15;
inline constexpr int LAYER_ENEMY = 16;
} // namespace Layer

/// The keys of the game server's tasks.
namespace Net {
inline constexpr std::string_view TASK_KEY_Level = "a_level_reward";
inline constexpr std::string_view TASK_KEY_Random = "a_bubble_red_packet";
inline constexpr std::string_view TASK_KEY_RandomDouble = "a_bubble_gkjl_red_packet";
inline constexpr std::string_view TASK_KEY_Luck = "a_lucky_red_packet";
inline constexpr std::string_view TASK_KEY_Lucky_Crit = "a_lucky_crit_ad";
inline constexpr std::string_view Task_Daily_Reward = "a_daily_reward";
} // namespace Net

/// Paths in the data-node tree.
namespace DataNode {
inline constexpr std::string_view DN_APP_ISFIRSTTIMERUNNING = "App.IsFirstTimeRunning";
inline constexpr std::string_view DN_APP_ISTODAYFIRSTOPEN = "App.IsTodayFirstOpen";
} // namespace DataNode

/// Keys of data records.
namespace DataRecord {
inline constexpr std::string_view OpenLogoWindowHideElement = "OpenLogoWindowHideElement";
inline constexpr std::string_view GameTimeStamp = "GameTimeStamp";
inline constexpr std::string_view GameTimeTotal = "GameTimeTotal";
inline constexpr std::string_view GameTimeTotalToday = "GameTimeTotalToday";
inline constexpr std::string_view PlayerLevelCount = "PlayerLevelCount";
} // namespace DataRecord

namespace Pool {
inline constexpr std::string_view POOL_GROUP_GAMEPLAY = "GamePlayGroup";
} // namespace Pool

/// Keys of what the procedures leave for each other.
namespace Procedure {
inline constexpr std::string_view NextSceneName = "NextSceneName";
inline constexpr std::string_view IsNeedLoadingUI = "IsNeedLoadingUI";
inline constexpr std::string_view HasGameProcedureLaunch = "Game.HasGameProcedureLaunch";
inline constexpr std::string_view IsBindWX = "Procedure_IsBindWX";
inline constexpr std::string_view IsBindPhone = "Procedure_IsBindPhone";
inline constexpr std::string_view IsChuangLanFailure = "Procedure_IsChuangLanFailure";
} // namespace Procedure

/// Keys of the quiz counters' data records.
namespace GameLogic {
inline constexpr std::string_view currentQuestionNum = "currentQuestionNum";
inline constexpr std::string_view totalRightNum = "totalRightNum";
inline constexpr std::string_view continueRightNum = "continueRightNum";
} // namespace GameLogic

/// Analytics events, each of which is sent under its own name.
namespace Analysis {
inline constexpr std::string_view click_agree_private = "click_agree_private";
} // namespace Analysis

/// Texts of the reward windows.
namespace CashString {
inline constexpr std::string_view HasGetPocket = "此红包已领取";
inline constexpr std::string_view DataError = "数据请求失败，请重试";
inline constexpr std::string_view AutoWindows_Crit = "AutoWindows_Crit";
inline constexpr std::string_view GetMoneyYuan = "{0}元";
inline constexpr std::string_view NeedGoldCost = "消耗{0}提现券";
inline constexpr std::string_view NotEnoughGold = "金额不足";
inline constexpr std::string_view BindWeChatSuccess = "微信绑定成功";
inline constexpr std::string_view BindWeChatFailed = "微信绑定失败";
inline constexpr std::string_view GetMoneySuccess = "提现成功";
inline constexpr std::string_view NotWords = "信息不可为空";
inline constexpr std::string_view NotWorked = "信息不合规";
inline constexpr std::string_view RewardProcess = "{0}奖励进度";
inline constexpr std::string_view NotProcessEnought = "当前进度未满，请继续观看视频";
inline constexpr std::string_view TodayHasTimer = "今日剩余{0}次";
inline constexpr std::string_view GetStorageGold = "获取储蓄罐红包券";
inline constexpr std::string_view Coupon = "红包券";
inline constexpr std::string_view TimeOut = "网络超时";
inline constexpr std::string_view NetError = "网络消息失败";
inline constexpr std::string_view FriendNum = "好友人数:{0}";
inline constexpr std::string_view PlayerInvite = "玩家ID:{0}";
inline constexpr std::string_view FriendWithDraw = "好友累计提现:{0}元";
inline constexpr std::string_view TransforGold = "提现失败，已将奖励转换为等额红包券发放";
inline constexpr std::string_view TransforGold2 = "已将奖励转换为等额红包券发放";
} // namespace CashString

} // namespace sorrelwick::Constant
