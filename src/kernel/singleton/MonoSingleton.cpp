#include "kernel/singleton/MonoSingleton.h"

namespace sorrelwick {
namespace {

struct QuitFlag {
    bool isSet = false;
};

} // namespace

bool MonoSingleton::IsApplicationQuit() {
    return RunState::Get<QuitFlag>().isSet || (Application::Exists() && Application::Current().IsQuitting());
}

void MonoSingleton::SetIsApplicationQuit(bool isQuit) {
    RunState::Get<QuitFlag>().isSet = isQuit;
}

SceneObject& MonoSingleton::MoveGameObjectToPath(std::string_view path, bool dontDestroy) {
    SceneObject* parent = FindGameObjectOfExist(path, true, dontDestroy);
    return parent ? *parent : CreateRoot("Singleton", dontDestroy);
}

SceneObject* MonoSingleton::FindGameObject(std::string_view path, bool build, bool dontDestroy) {
    if (path.empty())
        return nullptr;

    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        SceneObject* root = SceneObject::Find(path);
        return root || !build ? root : &CreateRoot(std::string(path), dontDestroy);
    }

    SceneObject* parent = FindGameObjectOfExist(path, build, dontDestroy);
    if (!parent)
        return nullptr;
    const std::string_view name = path.substr(slash + 1);
    SceneObject* child = parent->FindChild(name);
    return child || !build ? child : &SceneObject::Create(std::string(name), parent);
}

SceneObject* MonoSingleton::FindGameObjectOfExist(std::string_view path, bool build, bool dontDestroy) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? nullptr
                                           : FindGameObject(path.substr(0, slash), build, dontDestroy);
}

SceneObject& MonoSingleton::CreateRoot(std::string name, bool dontDestroy) {
    SceneObject& root = SceneObject::Create(std::move(name));
    if (dontDestroy)
        root.SurviveSceneChanges();
    return root;
}

void MonoSingleton::MoveTo(std::string_view path) {
    if (path.empty())
        return;
    Object().SetParent(&MoveGameObjectToPath(path, true), Keep::WorldPose);
    Object().SetName(std::string(path.substr(path.rfind('/') + 1)));
}

} // namespace sorrelwick
