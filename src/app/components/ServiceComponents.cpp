/*
 * Holds the few service operations that need more than a forwarded call: starting the procedures,
 * remembering the launch scene, shortening scene paths and reporting logins.
 */
#include "app/components/ServiceComponents.h"

#include "kernel/record/FileBasedPrefs.h"
#include "platform/loop/DateTime.h"
#include "platform/scene/SceneGraph.h"

namespace sorrelwick {

void ProcedureComponent::Start(FsmStates<IProcedureManager> procedures,
                               const std::type_info& entranceProcedure) {
    Module().Initialize(FrameworkBoot::GetModule<IFsmManager>(), std::move(procedures));
    // The procedures must be handed over before one can be looked up. The entrance is stored
    // before it starts, so EntranceProcedure() already answers while it runs.
    m_entranceProcedure = Module().GetProcedure(entranceProcedure);
    Module().StartProcedure(entranceProcedure);
}

void SceneComponent::OnModuleReady() {
    m_launchScene = SceneGraph::Current().ActiveScene();
    if (m_launchScene.empty())
        Log::Fatal("Framework scene is invalid.");
}

std::optional<std::string> SceneComponent::GetSceneName(std::string_view sceneAssetName) {
    if (sceneAssetName.empty()) {
        Log::Error("Scene asset name is invalid.");
        return std::nullopt;
    }
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text. A
    // path that ends in a slash leaves nothing and is logged.
    const std::string_view fileName = sceneAssetName.substr(sceneAssetName.rfind('/') + 1);
    if (fileName.empty()) {
        Log::Error("Scene asset name '{0}' is invalid.", sceneAssetName);
        return std::nullopt;
    }
    const std::size_t extension = fileName.rfind(".scene");
    // "Assets/Scenes/Main.scene" gives "Main.scene", with the extension at 4, and so "Main". A
    // name without the extension stays whole, and so does a bare ".scene", which would otherwise
    // become empty.
    return std::string(extension == 0 ? fileName : fileName.substr(0, extension));
}

void DataAnalyzeComponent::Login() {
    constexpr std::string_view RegisteredOn = "dataanalyze_register";
    // The stored date marks the installation as registered. It is written and saved before
    // Register is called, so later logins skip this block.
    if (FileBasedPrefs::GetString(RegisteredOn).empty()) {
        const DateTime today = DateTime::LocalNow();
        FileBasedPrefs::SetString(RegisteredOn,
                                  Format("{0}年{1}月{2}日", today.year, today.month, today.day));
        FileBasedPrefs::ManualySave();
        Module().Register();
    }
    Module().Login();
}

} // namespace sorrelwick
