#include "economy/claim/Claim.h"
#include "game/procedure/ProcedureLogin.h"
#include "platform/template/ComponentRegistry.h"
#include "services/analytics/adapters/AdapterSupport.h"
#include "support/game/CashJourney.h"
#include "ui/window/UIManager.h"
#include "ui/window/UIWindowBase.h"

namespace sorrelwick::test {
namespace {

using EveryWindow = CashJourney;

TEST_F(EveryWindow, HasItsTemplateOpensClosesAndIsKnownToTheAnalytics) {
    ProcedureLogin login;
    std::map<std::string, UIParams> parameters{
        {"AdLoadingWindow", {1}},
        {"GetMoneyLoginWindow", {&login}},
        {"GetMoneyTakeItWindow", {100, false, Action{}, PocketMoneyType::Storage}},
        {"SimulateAdFullscreenWindow", {5}},
        {"SimulateAdHalfinterstitalWindow", {5}},
        {"SimulateAdRewardWindow", {5}},
        {"YoungAgeLimitBindIDCardWindow", {true}}};
    Start();

    int windows = 0;
    for (const std::string& name : ComponentRegistry::Names()) {
        if (name.ends_with("Base") || !dynamic_cast<UIWindowBase*>(ComponentRegistry::Create(name).get()))
            continue;
        SCOPED_TRACE(name);
        ++windows;
        EXPECT_TRUE(detail::EventTableListing(detail::WindowOpenEvent(name)));
        EXPECT_TRUE(detail::EventTableListing(detail::WindowCloseEvent(name)));
        if (UIManager::GetUI(name))
            continue;

        UIManager::OpenUIWindow(name, parameters[name]);
        EXPECT_TRUE(WaitUntil([&] { return UIManager::GetUI(name) != nullptr; }, 1));
        Wait(0.3);
        UIManager::CloseIfOpen(name, false);
        Step(2);
        EXPECT_THAT(console.Take(LogType::Error), ::testing::IsEmpty());
        EXPECT_THAT(console.Take(LogType::Exception), ::testing::IsEmpty());
    }
    EXPECT_GE(windows, 45);
}

} // namespace
} // namespace sorrelwick::test
