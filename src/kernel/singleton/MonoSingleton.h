#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/core/TypeName.h"
#include "platform/scene/SceneGraph.h"

namespace sorrelwick {

/// Finds or builds the scene objects that component singletons live on.
class MonoSingleton : public Component {
public:
    /// Hide this in a subclass to say where it lives, such as "[SORREL WICK]/UIManager". Without a path it
    /// gets a root object of its own.
    static constexpr std::string_view SingletonPath{};

    /// From the quit on, no component singleton is made.
    static bool IsApplicationQuit();
    static void SetIsApplicationQuit(bool isQuit);

    /// Adopts the K that is in the scene, or adds one, and makes it the instance. Null while quitting.
    template <std::derived_from<MonoSingleton> K>
    static K* CreateMonoSingleton() {
        if (IsApplicationQuit())
            return nullptr;
        K* component = SceneGraph::Current().FindComponent<K>();
        if (component)
            component->MoveTo(K::SingletonPath);
        else
            component = &CreateComponentOnGameObject<K>(K::SingletonPath, true);

        // A component that asks for its own instance while it wakes has been adopted already.
        if (Ref<K>& instance = InstanceOf<K>(); instance != component) {
            instance = component;
            static_cast<MonoSingleton*>(component)->OnSingletonInit();
        }
        return component;
    }

    template <class K>
    static K& CreateComponentOnGameObject(std::string_view path, bool dontDestroy) {
        SceneObject* host = FindGameObject(path, true, dontDestroy);
        if (!host)
            host = &CreateRoot("Singleton of " + TypeName<K>(), dontDestroy);
        return host->AddComponent<K>();
    }

    /// The object that is to be the parent of the path's last segment.
    static SceneObject& MoveGameObjectToPath(std::string_view path, bool dontDestroy);

    /// Walks a path of names. With `build` it adds what is missing; with `dontDestroy` a root added that way
    /// survives scene changes.
    static SceneObject* FindGameObject(std::string_view path, bool build, bool dontDestroy);
    /// The same walk without the last segment.
    static SceneObject* FindGameObjectOfExist(std::string_view path, bool build, bool dontDestroy);

protected:
    virtual void OnSingletonInit() {}

    template <class K>
    static Ref<K>& InstanceOf() {
        struct Slot {
            Ref<K> instance;
        };
        return RunState::Get<Slot>().instance;
    }

private:
    static SceneObject& CreateRoot(std::string name, bool dontDestroy);
    void MoveTo(std::string_view path);
};

/// Base of a component with one instance, which survives scene changes.
template <class T>
class TMonoSingleton : public MonoSingleton {
public:
    /// Made on first use, and again if it was destroyed. Null only if it is gone while the application quits.
    static T* Instance() {
        const detail::SingletonLock lock;
        T* instance = InstanceOf<T>().Get();
        return instance ? instance : CreateMonoSingleton<T>();
    }
};

} // namespace sorrelwick
