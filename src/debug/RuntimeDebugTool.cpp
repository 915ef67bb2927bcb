/*
 * Adds the app's own buttons and code commands to the debugger. GetDebuggerType ties each entry's
 * name to a free function, a member function or an empty action, and then takes over the entries
 * of the base debugger. Some commands only write to the log or console, others change the data
 * record or call the server. The tool is a scene component reached through one shared reference,
 * which is filled either by Instance or by the component's own start.
 */
#include "debug/RuntimeDebugTool.h"

#include "ads/forbid/AdData.h"
#include "app/AppBoot.h"
#include "app/components/DataRecordComponent.h"
#include "app/data/AppData.h"
#include "debug/QATestMgr.h"
#include "game/onekey/OneKeyAuthMgr.h"
#include "kernel/config/AppConfig.h"
#include "kernel/json/JsonHelper.h"
#include "kernel/log/Log.h"
#include "net/HTTPNetMgr.h"
#include "net/pipeline/CommonParams.h"
#include "platform/core/Console.h"
#include "platform/native/NativeObject.h"
#include "services/device/SDKConfig.h"
#include "services/device/SDKTools.h"
#include "services/web/H5Mgr.h"

namespace sorrelwick {
namespace {

// Returns the reference itself, so that Instance and StartForPartialCustomMethods can assign to
// it.
Ref<RuntimeDebugTool>& TheTool() {
    return RunState::Get<Ref<RuntimeDebugTool>>();
}

/// Logs how a step of the one-key login ended.
class ChuanLanTest final : public IOneKeyAuthCallback {
public:
    static OneKeyListener Create() { return std::make_shared<ChuanLanTest>(); }

    void onOneKeyLoginSuccess(int code, const std::optional<std::string>& msg) override {
        // A message equal to the login token is logged as stars, to keep the token out of the log.
        // The test for an empty message matters when there is no token yet: the two would be equal
        // and stars would stand for nothing.
        const bool isToken = msg && !msg->empty() && msg == OneKeyAuthMgr::Instance().GetAuthToken();
        Log::Error("创蓝-成功-{0}-{1}", code, isToken ? "***" : msg.value_or(""));
    }

    void onOneKeyLoginFail(int errorCode, const std::string& errorMsg) override {
        Log::Error("创蓝-失败-{0}-{1}", errorCode, errorMsg);
    }
};

void CL_Init() {
    OneKeyAuthMgr::Instance().Init(ChuanLanTest::Create());
}

void CL_PreGetPhoneInfo() {
    OneKeyAuthMgr::Instance().PreGetPhoneInfo(ChuanLanTest::Create());
}

// Passes three separate listeners, so each outcome reported to any of them gets a log line of its
// own.
void CL_OneKeyAuth() {
    OneKeyAuthMgr::Instance().OneKeyAuth(ChuanLanTest::Create(), ChuanLanTest::Create(),
                                         ChuanLanTest::Create());
}

void GetUid() {
    Log::Error("uid is : {0}", AppBoot::DataRecord().GetString("uid"));
}

void OpenUIDShow() {
    Console::Error(AppBoot::DataRecord().GetString("open_uid"));
}

// Prints both ids, so that they can be compared.
void showidfa() {
    Console::Error("old: " + SDKTools::Instance().GetDeviceID());
    Console::Error("new: " + SDKTools::Instance().GetNewDeviceID());
}

void Common_ShowRankTime() {
    H5Mgr::Instance()->OpenRankTime();
}

// Puts both sets of statistics into a single log entry as JSON.
void Common_ShowAdInfo() {
    const AdData& data = AppData::AdData().Data();
    Log::Error("\n\r current: {0}\n\r today: {1}", JsonHelper::ToJson(data.CurrentStatistics),
               JsonHelper::ToJson(data.TodayStatistics));
}

// Writes nothing but this record. Common_UserDataDetele uses it again to carry the id over a wipe.
void Common_UserCustomLogin(const std::string& deviceId) {
    AppBoot::DataRecord().SetString(QATestMgr::Constant_QADeviceId, deviceId);
}

void Common_UserDataDetele() {
    // Read before DeleteAll, which would take it along. An empty id is not written back, so the
    // key then stays absent.
    const std::string deviceId = AppBoot::DataRecord().GetString(QATestMgr::Constant_QADeviceId);
    AppBoot::DataRecord().DeleteAll();
    if (!deviceId.empty())
        Common_UserCustomLogin(deviceId);
}

// Takes the same route as the minute clock in ProcedureAppPlayPreProcess, which sends 60 at a
// time. The totals in the local data record do not change.
void Common_UserHackTime(int second) {
    HTTPNetMgr::Instance()->GameRankUploadPlayTime(second);
}

} // namespace

// Creates the scene object on first use; later calls return the component already held.
RuntimeDebugTool* RuntimeDebugTool::Instance() {
    if (!TheTool())
        TheTool() = SceneObject::Create("RuntimeDebugTool").AddComponent<RuntimeDebugTool>();
    return TheTool().Get();
}

debugger::DebuggerType RuntimeDebugTool::GetDebuggerType() {
    using Button = debugger::DebuggerButtonDebugAttribute;
    using Code = debugger::DebuggerCodeDebugAttribute;
    // This build has no QA mode, and so no other account to return from.
    const Action nothing;

    debugger::DebuggerType type;
    type.Add("CL_Init", &CL_Init, {Button{"创蓝Init", -2000}});
    type.Add("CL_PreGetPhoneInfo", &CL_PreGetPhoneInfo, {Button{"创蓝PreGetPhoneInfo", -2000}});
    type.Add("CL_OneKeyAuth", &CL_OneKeyAuth, {Button{"创蓝OneKeyAuth", -2000}});
    type.Add("GetUid", &GetUid, {Button{"UID", -1006}});
    // Bound to this object, unlike the free functions around it, because it leaves its result in
    // m_userInfo.
    type.Add("Common_ShowUserInfo", {this, &RuntimeDebugTool::Common_ShowUserInfo},
             {Button{"基本信息", -1005}});
    type.Add("Common_OpenQAMode", nothing, {Button{"QA模式开", -1004}});
    type.Add("Common_CloseQAMode", nothing, {Button{"QA模式关", -1003}});
    type.Add("Common_ShowRankTime", &Common_ShowRankTime, {Button{"时长排行", -1002}});
    type.Add("Common_ShowAdInfo", &Common_ShowAdInfo, {Button{"广告信息", -1001}});
    type.Add("showidfa", &showidfa, {Button{"IDFA", -1}});
    type.Add("OpenUIDShow", &OpenUIDShow, {Button{"OpenUID", -1}});

    // The template argument states the type of the command's one parameter and has to agree with
    // the function's signature, here a string and for Common_UserHackTime an int.
    type.Add<std::string>("Common_UserCustomLogin", &Common_UserCustomLogin,
                          {Code{"user_account_login", "任意账号登录", -2000}});
    type.Add("Common_UserAccountRecover", nothing, {Code{"user_account_recover", "还原初始账号", -2000}});
    type.Add("Common_UserDataDetele", &Common_UserDataDetele,
             {Code{"user_data_delete", "用户数据删除", -2000}});
    type.Add<int>("Common_UserHackTime", &Common_UserHackTime,
                  {Code{"user_time_hack", "作弊游玩时长_秒", -2000}});

    // The app's entries are in place before the base debugger's are taken over.
    type.Inherit(Debugger::GetDebuggerType());
    return type;
}

void RuntimeDebugTool::StartForPartialCustomMethods() {
    Debugger::StartForPartialCustomMethods();
    // Registers a tool that did not come from Instance as well, so that Instance returns this one
    // and does not create a second.
    TheTool() = this;
}

void RuntimeDebugTool::Common_ShowUserInfo() {
    DataRecordComponent& records = AppBoot::DataRecord();
    // A side effect: showing the information also stores the current version code.
    records.SetInt("CurrentVerCode", AppConfig::Instance().VersionCode());

    const SDKTools& tools = SDKTools::Instance();
    // Calls a getter of the Android tool object by its name, so a name must match the native
    // method exactly.
    const auto nativeId = [&](std::string_view getter) {
        return tools.AndroidSystemTool().Call(getter).As<std::string>();
    };
    const SDKConfig* sdk = SDKConfig::Instance();
    // The order here is the order on display. The device id gets its suffix and passes through
    // QATestMgr, and td_id stays empty when there is no SDKConfig instance.
    const std::pair<const char*, std::string> facts[] = {
        {"app_version", AppConfig::Instance().AppVersion()},
        {"uid", records.GetString("uid")},
        {"open_uid", records.GetString("open_uid")},
        {"device_id",
         QATestMgr::Instance().GetQADeviceId(tools.GetNewDeviceID().append(CommonParams::DeviceIdSuffix))},
        {"channel", tools.GetChannelID()},
        {"umeng_id", nativeId("GetUmengId")},
        {"td_id", sdk ? sdk->dataAnalyzeConfig.talkingDataConfig.appID : ""},
        {"leopard_id", nativeId("GetLeopardId")},
        {"gromore_Id", nativeId("GetGromoreId")}};

    // Emptied first, or a second press would append the whole list again. An app_version of 1.2
    // adds a line reading "app_version: 1.2".
    m_userInfo.clear();
    for (const auto& [label, value] : facts)
        m_userInfo += Format("\n\r {0}: {1}", label, value);
}

} // namespace sorrelwick
