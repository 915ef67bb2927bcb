/*
 * Renders models into textures, each before a camera that sees a single layer. `Build` makes the
 * camera, a root below it and the model, which must already be pooled; `LoadModel` does the
 * pooling. `CreateModelData` keeps its shows in a list that owns them and spaces them out, until
 * `DisposeModelShow` removes them. `Create` hands out just the model and the texture.
 */
#include "ui/model/UIModelShowTool.h"

#include "kernel/FrameworkConstant.h"
#include "kernel/FrameworkException.h"
#include "kernel/log/Log.h"
#include "platform/input/EventTrigger.h"
#include "resources/Assets.h"
#include "ui/element/TemplatePooling.h"
#include "ui/model/ModelRotate.h"

namespace sorrelwick {

namespace {

constexpr float DefaultOrthographicSize = 0.72f;
constexpr float DefaultFieldOfView = 60;
constexpr float CameraDepth = 100;

// The order decides where each show stands. The shows are held by pointer, so the addresses that
// `CreateModelData` returns survive the vector's growth.
struct ModelShows {
    std::vector<std::unique_ptr<UIModelShowData>> stacked;
};

auto& Stacked() {
    return RunState::Get<ModelShows>().stacked;
}

Camera& MakeCamera(SceneObject& top, const ModelShowOptions& options, int layer) {
    auto& camera = SceneObject::Create("Camera", &top).AddComponent<Camera>();
    camera.SetClearColor(options.backgroundColor);
    camera.orthographic = options.orthographic;
    camera.orthographicSize = options.orthographicSize.value_or(DefaultOrthographicSize);
    // The same option sets the field of view when the camera is not orthographic, so there it is
    // read in degrees.
    camera.fieldOfView = options.orthographicSize.value_or(DefaultFieldOfView);
    camera.depth = CameraDepth;
    camera.nearClipPlane = options.nearClippingPlane;
    camera.farClipPlane = options.farClippingPlane;
    // One bit for one layer: layer 5 gives 32. A model on another layer would not be drawn.
    camera.cullingMask = 1u << layer;
    return camera;
}

// The root hangs below the camera, so the model stays in front of it wherever the show is moved.
SceneObject& MakeRoot(Camera& camera, const ModelShowOptions& options) {
    SceneObject& root = SceneObject::Create("Root", &camera.Object());
    root.Transform().SetLocalPosition(options.localPosition);
    root.Transform().SetLocalEulerAngles(options.eulerAngles);
    root.Transform().SetLocalScale(options.localScale);
    return root;
}

} // namespace

UIModelShowData* UIModelShowTool::CreateModelData(std::string_view modelName,
                                                  const ModelShowOptions& options) {
    auto show = Build("UIShowModelCamera", modelName, options);
    if (!show)
        return nullptr;
    Stacked().push_back(std::move(show));
    ResetModelShowPosition();
    return Stacked().back().get();
}

// The model goes back to the pool first, or it would be destroyed with `top`, its ancestor.
// Erasing the entry deletes `show`, so neither this code nor the caller may use it afterwards. The
// later shows then move up one place.
void UIModelShowTool::DisposeModelShow(UIModelShowData& show) {
    show.DespawnModel();
    if (show.top)
        show.top->DestroyImmediate();
    std::erase_if(Stacked(), [&](const auto& stacked) { return stacked.get() == &show; });
    ResetModelShowPosition();
}

void UIModelShowTool::ResetModelShowPosition() {
    Vector3 position = StartPosition;
    for (const auto& show : Stacked()) {
        if (show->top)
            show->top->Transform().SetPosition(position);
        // Added even when `top` is gone, so a show's place depends only on its index.
        position += ShowSpace;
    }
}

SceneObject* UIModelShowTool::Create(std::string_view modelName, std::shared_ptr<RenderTexture>& texture) {
    const auto show = Build("UIModelShow", modelName,
                            {.backgroundColor = Color::From({0, 0, 0, 5}),
                             .localPosition = {0, 0, 100},
                             .farClippingPlane = 1000});
    texture = show ? show->renderTexture : nullptr;
    if (!show)
        return nullptr;
    // This show is not in the list, so `ResetModelShowPosition` never moves it. The data object
    // ends with this call, while the caller keeps the model and shares the texture.
    show->camera->Transform().SetLocalPosition({0, 5000, 0});
    return show->model.Get();
}

// An unpooled model is logged and gives null, but an unknown layer throws. Both are checked before
// any scene object is made, so neither leaves a half-built show behind.
std::unique_ptr<UIModelShowData> UIModelShowTool::Build(std::string name, std::string_view modelName,
                                                        const ModelShowOptions& options) {
    if (!UIPoolGroup().HasPool(modelName)) {
        Log::Error("请先加载prefab");
        return nullptr;
    }
    const std::optional<int> layer = LayerByName(options.layerName);
    if (!layer)
        throw FrameworkException("There is no layer '{0}' to show {1} on.", options.layerName, modelName);

    auto show = std::make_unique<UIModelShowData>();
    const auto [width, height, depth] = options.texSize;
    show->renderTexture = std::make_shared<RenderTexture>(width, height, depth);
    show->renderTexture->autoGenerateMips = false;
    show->top = SceneObject::Create(std::move(name));
    show->camera = MakeCamera(*show->top, options, *layer);
    show->camera->targetTexture = show->renderTexture;
    show->root = MakeRoot(*show->camera, options);
    // The layer and the root must be set before `ChangeModel`, because the spawn needs both. As
    // the pool exists, it happens within that call.
    show->m_layer = *layer;
    show->ChangeModel(modelName);
    return show;
}

void UIModelShowTool::AddDrag(SceneObject& uiObject, SceneObject& model) {
    auto& trigger = uiObject.GetOrAddComponent<EventTrigger>();
    // Drops the object's other triggers too, so that a drag turns only the newest model.
    trigger.Clear();
    trigger.On(EventTriggerType::Drag) += {&model.AddComponent<ModelRotate>(), &ModelRotate::OnDrag};
}

void UIModelShowTool::LoadModel(std::string_view modelName, Action onPooled) {
    const std::string path = FrameworkConstant::AssetPath::GetUIModelShow(modelName);
    Assets::LoadAssetAsync<Template>(path)->completed +=
        [onPooled, name = std::string(modelName)](AssetRequest& request) {
            if (PoolLoadedTemplate(request, name))
                onPooled();
            else
                Log::Error("The model {0} can not be loaded: {1}", request.Url(), request.Error());
        };
}

PoolGroup& UIModelShowTool::UIPoolGroup() {
    return UIManager::UIPoolGroup();
}

} // namespace sorrelwick
