#include "net/NetTypes.h"

#include "ads/AdMgr.h"
#include "app/AppBoot.h"
#include "app/AppPlayMgr.h"
#include "app/components/DataRecordComponent.h"
#include "app/data/AppData.h"
#include "app/windows/UpdateGameVersionWindow.h"
#include "debug/QATestMgr.h"
#include "economy/CashMgr.h"
#include "game/minors/YoungAgeMgr.h"
#include "net/INetHost.h"
#include "net/NetEvents.h"
#include "net/records/UserRecords.h"
#include "platform/native/AddressOpener.h"
#include "platform/native/NativeObject.h"
#include "resources/download/NetworkMonitor.h"
#include "resources/gametables/GameTables.h"
#include "resources/table/ITableConfigManager.h"
#include "services/analytics/IDataAnalyzeManager.h"
#include "services/device/SDKTools.h"
#include "services/web/H5Mgr.h"
#include "ui/guide/GuideEvents.h"
#include "ui/popup/FloatMessage.h"
#include "ui/popup/MessageBox.h"
#include "ui/window/UIManager.h"

namespace sorrelwick {

namespace {

class GameNetHost final : public INetHost {
    std::string ChannelId() override { return SDKTools::Instance().GetChannelID(); }

    std::string DeviceId(std::string_view suffix) override {
        return QATestMgr::Instance().GetQADeviceId(SDKTools::Instance().GetNewDeviceID().append(suffix));
    }

    DeviceFlags ReadDeviceFlags() override {
        const SDKTools& tools = SDKTools::Instance();
        return {.isRooted = tools.GetIsDeviceRooted(),
                .isDevMode = tools.GetIsDevMode(),
                .isEmulator = tools.GetIsEmulator(),
                .simCount = tools.GetSimCardNum()};
    }

    bool IsAccessibilityEnabled() override {
        return SDKTools::Instance().AndroidSystemTool().Call("IsAccessibilityEnabled").As<bool>();
    }

    void CheckDeviceValidity(ActionOf<int> onResult) override {
        SDKTools::Instance().GetDeviceValidInfo(std::make_shared<SDKTools::DeviceValidCallback>(onResult));
    }

    void WatchReachability(ActionOf<NetworkReachability> onChanged) override {
        if (NetworkMonitor* monitor = NetworkMonitor::Instance())
            monitor->onReachabilityChanged += onChanged;
    }

    TouchSums RecordedTouches() override {
        const AppPlayMgr& play = AppPlayMgr::Instance();
        return {.screen = play.RecordedTapPosition(), .gyroscope = play.RecordedTLYPosition()};
    }

    void FloatText(std::string_view text) override { FloatMessage::Show(text); }

    void ShowNotice(const Notice& notice, Action onClosed) override {
        MessageBox::Show(
            notice.title, notice.content, [onClosed](bool) { onClosed(); }, notice.okText, "",
            MessageBoxShowStyle::Title_Content_Ok);
    }

    void ShowNativeUpdatePrompt(const UpdateOffer& offer) override {
        SDKTools::Instance().GoToUpdateApp(offer.appUrl, offer.title, offer.content, offer.isForced);
    }

    void ShowUpdateWindow(const UpdateOffer& offer, Action appShutdown) override {
        const Action open = [address = offer.appUrl] { OpenAddress(address); };
        UIManager::OpenUIWindow<UpdateGameVersionWindow>(
            {offer.title, offer.content, offer.isForced, open, appShutdown});
    }

    void CloseWebPage() override {
        if (H5Mgr* pages = H5Mgr::Instance())
            pages->CloseUrlInternal();
    }

    std::string CustomString(int row) override {
        const auto text = AppBoot::TableConfig().Get<CustomStringTableConfig>(row);
        return text ? text->Desc : "{0}";
    }

    void SetIdentity(const UserIdCardAuthenticationData& identity) override {
        YoungAgeMgr& minors = YoungAgeMgr::Instance();
        minors.SetAge(identity.age);
        minors.SetCurrentTime(identity.current_time);
        minors.SetResult(identity.result);
    }

    void UserLoginDone() override { AppPlayMgr::Instance().UserLoginDone(); }
    void UserInfoDone() override { AppPlayMgr::Instance().UserInfoDone(); }
    void StartEconomy() override { CashMgr::Instance().OnInitRequest(); }
    void ForbidRewarded(int rule) override { AdMgr::Instance().ForbidRewarded(rule); }
    void UnlockForbidRewarded() override { AdMgr::Instance().UnlockForbidRewarded(); }
    void CountEvent(std::string_view name) override { AppBoot::DataAnalyze().CustomEventCount(name); }
    IDataRecordHelper& Records() override { return AppBoot::DataRecord(); }
    void SaveAppData() override { AppData::SaveAppDatas(); }
    void Quit() override { ComponentBoot::Shutdown(ShutdownType::Quit); }
};

} // namespace

void RegisterNetTypes() {
    GuideEvents::Register(NetEvents{});
    RunState::Install<INetHost>(std::make_unique<GameNetHost>());
}

} // namespace sorrelwick
