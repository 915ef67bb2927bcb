/*
 * Holds the general services of the reward windows: the requests sent after the login, the limit
 * on open windows, delayed closing and re-enabling, picture download and error messages. Most of
 * the timing goes through `Flows::After`, so these calls return at once and their effect follows
 * later. The picture download is a routine that is resumed frame by frame instead.
 */
#include "economy/CashMgr.h"

#include "app/AppBoot.h"
#include "economy/claim/GetMoneyTakeItWindow.h"
#include "economy/common/Flows.h"
#include "net/HTTPNetMgr.h"
#include "platform/core/ScopeExit.h"
#include "platform/http/Http.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/UIView.h"
#include "resources/Constant.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"
#include "ui/popup/FloatMessage.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

// How long `CloseUIView` waits between hiding a view and running the follow-up action.
constexpr float HideSeconds = 0.27f;

constexpr const char* SingleWindows[] = {
    "GetMoneyWatchAdsWindow",
    "GetMoneyTakeItWindow",
    "GetMoneyBindIDWindow",
    "GetMoneyBindWeChatWindow",
    "GetMoneyStorageWindow",
    "GetMoneyEveryDayWindow",
    "GetMoneyLuckyCritWindow",
    "GetMoneySuccessWindow",
    "GetMoneyShareBetaWindow",
    "ShareWindow",
    "GetMoneyDailyTaskWindow",
    "GetMoneySpinWheelCashWindow",
    "RewardCountDownWindow",
    "GetMoneyGongXianWindow",
    "GetMoney_TiXian_v20220114Window",
    "GetMoney_RenWu_pellorinWindow",
    "GetMoneyPhoneCheckWindow",
};

} // namespace

void CashMgr::OnInitRequest() {
    m_isNeedIDCard = true;
    const Action checkAutoOpen{this, &CashMgr::CheckAutoOpen_FenXiang};
    // The requests are spread 0.2 seconds apart by fixed delays; none waits for the answer to the
    // one before.
    Flows::After(0.2f, [=] { HTTPNetMgr::Instance()->SendTask_UserFriendDividendRequest(checkAutoOpen); });
    Flows::After(0.4f, [] { HTTPNetMgr::Instance()->SendTask_Daily_Task_GetRequest(); });
    Flows::After(0.6f, [] { HTTPNetMgr::Instance()->SendTask_DailyPickRequest(); });
    Flows::After(0.8f, [] { HTTPNetMgr::Instance()->SendWithdrawProductsRequest(); });
    Flows::After(1.0f, [] { HTTPNetMgr::Instance()->SendUserInviteFriendsRequest(); });
    Flows::RefreshSavingBoxAfter(1.2f);
    Flows::After(1.4f, [] { HTTPNetMgr::Instance()->SendTaskGrand_Level_GetRequest(); });
    // The bounds are exclusive and rise: a streak of 4 falls under the first key, 5 under the
    // second and 15 under the last.
    m_continueKeys = {{5, "level_reward_ex1"},
                      {10, "level_reward_ex2"},
                      {15, "level_reward_ex3"},
                      {999999, "level_reward_ex4"}};
}

void CashMgr::SetUICountLimit() {
    for (const char* window : SingleWindows)
        UIManager::UIRestrict().try_emplace(window, 1);
}

void CashMgr::CloseUIView(UIView& view, const Action& action) {
    view.Hide();
    Flows::After(HideSeconds, action);
}

void CashMgr::BtnClickDelay(Button& button, int seconds) {
    button.SetInteractable(false);
    // The lambda holds only a reference, so it must not run after the button is gone.
    Flows::After(static_cast<float>(seconds), {&button, [&button] { button.SetInteractable(true); }});
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine CashMgr::LoadImage_Sprite(std::string url, Action onLoaded, Ref<Image> avatar) {
    // Declared before the transfer and `abort`, so it is destroyed after them and the completion
    // has a valid target until the abort is done. It stays null when the response is not a
    // success.
    std::shared_ptr<Texture> picture;
    HttpRequest request;
    request.url = std::move(url);
    HttpTransfer download = Http::Send(std::move(request), [&picture](const HttpResponse& response) {
        if (response.IsSuccess())
            picture = Texture::Decode(response.body);
    });
    // The completion writes into this frame, so it must not come once the routine has been stopped.
    const ScopeExit abort = [&download] { download.Abort(); };
    while (download.IsRunning())
        co_await NextFrame();
    // The image is checked only now, since it may have disappeared during the download.
    if (!picture || !avatar)
        co_return;
    avatar->SetSprite(Sprite::Create(picture));
    onLoaded();
}

void CashMgr::FloatErrorCode(int index) {
    // An index without a row shows nothing.
    if (const auto row = AppBoot::TableConfig().Get<ErrorTableConfig>(index))
        FloatMessage::Show(row->ErrorDesc);
}

void CashMgr::AdsError(std::string_view error) {
    FloatMessage::Show(error.empty() ? Constant::CashString::NetError : error);
    // The claim window may not be open when an ad fails, and then the message is all that happens.
    if (auto* claimWindow = UIManager::GetUI<GetMoneyTakeItWindow>())
        claimWindow->CloseSelfWinodw();
}

} // namespace sorrelwick
