#pragma once

#include "kernel/json/NativeJson.h"
#include "kernel/singleton/Singleton.h"
#include "platform/native/Native.h"

namespace sorrelwick {

/// The bridge to the Rangers calls of the publisher's SDK. Before `init`, they throw.
class RangersDataAPI final : public Singleton<RangersDataAPI> {
public:
    static constexpr std::string_view Publisher = "marn";

    struct Ad {
        std::string_view type, positionType, position;
        /// The native side does not take it.
        int codeID = 0;
    };

    struct Payment {
        std::string_view itemType, itemName, itemId;
        int itemNum = 0;
        std::string_view paySource, moneyType;
        bool isSuccess = false;
        int moneyAmount = 0;
    };

    void init() { m_class = Native::Class("cn.marn.hubralib.analysis.ToolsForRangers"); }

    static void Track(std::string_view eventName) { Call("track", eventName); }
    static void Track(std::string_view eventName, const JsonValue& properties) {
        Call("track", eventName, ToNativeJson(properties));
    }

    static void Register(std::string_view channel) { Call("register", channel); }
    static void Login(std::string_view loginId) { Call("marnLogin", loginId, Publisher); }
    static void BindSocialAccount(std::string_view socialApp) { Call("bindSocialAccount", socialApp); }

    /// The native side has no such event.
    static void AdBtnShow(const Ad&) {}
    static void AdBtnClick(const Ad& ad) { Call("adBtnClick", ad.type, ad.positionType, ad.position); }
    static void AdShow(const Ad& ad) { Call("adShow", ad.type, ad.positionType, ad.position); }
    static void AdShowEnd(const Ad& ad, std::string_view result) {
        Call("adShowEnd", ad.type, ad.positionType, ad.position, result);
    }

    static void LevelUp(int level, int experience, std::string_view method, int levelAfter) {
        Call("levelUp", level, experience, method, levelAfter);
    }
    static void StartLevel(std::string_view levelName) { Call("startLevel", levelName); }
    static void FinishLevel(std::string_view levelName, int duration) {
        Call("finishLevel", levelName, duration);
    }
    static void FailLevel(std::string_view levelName, int duration) {
        Call("failLevel", levelName, duration);
    }

    static void Pay(const Payment& pay) {
        Call("pay", pay.itemType, pay.itemName, pay.itemId, pay.itemNum, pay.paySource, pay.moneyType,
             pay.isSuccess ? 1 : 0, pay.moneyAmount);
    }
    static void Achieve(std::string_view coinType, std::string_view method, int coinNum) {
        Call("achieve", coinType, method, coinNum);
    }
    static void Use(std::string_view coinType, std::string_view method, int coinNum) {
        Call("use", coinType, method, coinNum);
    }

private:
    template <class... Args>
    static void Call(std::string_view method, const Args&... args) {
        if (!Instance().m_class)
            throw NativeError("RangersDataAPI is used before its init.");
        Instance().m_class->Call(method, args...);
    }

    NativeHandle m_class;
};

} // namespace sorrelwick
