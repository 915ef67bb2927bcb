#include "resources/startup/Initializer.h"

#include "kernel/log/Log.h"
#include "platform/template/Properties.h"
#include "resources/Assets.h"
#include "resources/R.h"

namespace sorrelwick::bundles {

void Initializer::EditorInit() const {
    Assets::Settings().development = development;
    Assets::Settings().loggable = loggable;
}

void Initializer::Configure(const Properties& properties) {
    properties.Read("splash", splash);
    properties.Read("loggable", loggable);
    properties.ReadChoice("verifyBy", verifyBy, {{"Size", VerifyBy::Size}, {"CRC", VerifyBy::CRC}});
    properties.Read("downloadURL", downloadURL);
    properties.Read("development", development);
    properties.Read("dontDestroyOnLoad", dontDestroyOnLoad);
    properties.Read("launchScene", launchScene);
    properties.Read("searchPaths", searchPaths);
    properties.Read("patches4Init", patches4Init);
    properties.Read("updateAll", updateAll);
}

void Initializer::Start() {
    if (dontDestroyOnLoad)
        Object().SurviveSceneChanges();
    AssetSettings& settings = Assets::Settings();
    settings.updateAll = updateAll;
    settings.downloadURL = downloadURL;
    settings.verifyBy = verifyBy;
    settings.searchPaths = searchPaths;
    settings.patches4Init = patches4Init;
    Assets::Initialize({this, &Initializer::OnInitialized});
}

void Initializer::Update() {
    Assets::Settings().loggable = loggable;
}

void Initializer::OnInitialized(const std::string& error) {
    if (error.empty())
        Assets::LoadSceneAsync(R::GetScene(splash ? "Splash" : launchScene));
    else
        Log::Error(error);
}

} // namespace sorrelwick::bundles
