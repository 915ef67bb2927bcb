#include "kernel/record/FileBasedPrefsQuitListener.h"

#include "kernel/record/FileBasedPrefs.h"
#include "platform/core/RunState.h"
#include "platform/scene/SceneObject.h"

namespace sorrelwick {

FileBasedPrefsQuitListener* FileBasedPrefsQuitListener::Instance() {
    return RunState::Get<Ref<FileBasedPrefsQuitListener>>().Get();
}

void FileBasedPrefsQuitListener::Awake() {
    if (Instance()) {
        Object().Destroy();
        return;
    }
    RunState::Get<Ref<FileBasedPrefsQuitListener>>() = this;
    Object().SurviveSceneChanges();
}

void FileBasedPrefsQuitListener::OnApplicationPause(bool) {
    FileBasedPrefs::ManualySave();
}

void FileBasedPrefsQuitListener::OnApplicationFocus(bool) {
    FileBasedPrefs::ManualySave();
}

void FileBasedPrefsQuitListener::OnApplicationQuit() {
    FileBasedPrefs::ManualySave();
}

} // namespace sorrelwick
