/*
 * Starts the window manager over the packed content and opens windows for tests, waiting until
 * they can be used.
 */
#include "support/ui/UIFixture.h"

#include "kernel/pool/IGameObjectPoolManager.h"
#include "resources/Assets.h"
#include "ui/window/UIStackManager.h"

#include <filesystem>

namespace sorrelwick::test {

UIWindowBase& UIFixture::Open(const std::string& name, const UIParams& objs) {
    // Shared with the callback, which may still run after a failed wait has left this function.
    const auto opened = std::make_shared<Ref<UIWindowBase>>();
    UIManager::OpenUIWindow(name, objs,
                            [opened](UIWindowBase& window, const UIParams&) { *opened = window; });
    player.WaitUntil(name + " opens", [&] { return static_cast<bool>(*opened); });
    Wait(UIStackManager::EscapeGuardSeconds + FrameSeconds);
    return **opened;
}

void UIFixture::OnRunStarted() {
    ContentFixture::OnRunStarted();
    // A path ending in "/buildin/ui/shop/ShopWindow.prefab" is filed under "ShopWindow"; of two
    // files with the same stem, the later one wins.
    for (const std::string& path : Assets::GetAllAssetPaths())
        if (path.find("/buildin/ui/") != std::string::npos)
            UIManager::UICustomPath()[std::filesystem::path(path).stem()] = path;
    FrameworkBoot::GetModule<IGameObjectPoolManager>().Init(SceneObject::Create("Pools"));
    UIManager::Init();
}

} // namespace sorrelwick::test
