/*
 * Reads scenes as templates and instantiates them in the scene graph. Load does so at once;
 * LoadAsync starts the Loading routine, which spreads the work over frames and reports through the
 * shared SceneOperation. Both end in Activate. m_loaded lists the names of the loaded scenes and
 * has to change together with the graph.
 */
#include "resources/scene/SceneLoader.h"

#include "platform/core/ScopeExit.h"
#include "platform/scene/SceneGraph.h"
#include "platform/template/Template.h"
#include "resources/R.h"
#include "resources/Resources.h"

#include <algorithm>
#include <stdexcept>

namespace sorrelwick {
namespace {

Template ReadScene(const std::string& name, const SceneLoader::Source& source) {
    const auto data =
        source ? source() : Resources::Read("Scenes/" + R::GetScene(name), AssetType::Of<Template>());
    if (!data)
        throw std::runtime_error("There is no scene '" + name + "'.");
    return Template::Parse(data->bytes, data->path);
}

} // namespace

// The scene that is active at the start counts as loaded, so the first single load removes it too.
SceneLoader::SceneLoader() : m_loaded{SceneGraph::Current().ActiveScene()} {}

void SceneLoader::Load(const std::string& name, LoadSceneMode mode, const Source& source) {
    Activate(ReadScene(name, source), name, mode);
}

std::shared_ptr<SceneOperation> SceneLoader::LoadAsync(std::string name, LoadSceneMode mode, Source source) {
    auto operation = std::make_shared<SceneOperation>();
    Routines::Start(*this, Loading(operation, std::move(name), mode, std::move(source)));
    return operation;
}

void SceneLoader::UnloadAsync(std::string name) {
    Application::Post({this, [this, name] { Unload(name); }});
}

bool SceneLoader::IsLoaded(std::string_view name) const {
    return std::ranges::find(m_loaded, name) != m_loaded.end();
}

Routine SceneLoader::Loading(std::shared_ptr<SceneOperation> operation, std::string name, LoadSceneMode mode,
                             Source source) {
    co_await NextFrame();
    try {
        const Template scene = ReadScene(name, source);
        operation->m_isReady = true;
        // At least one frame passes between ready and activation, even when activation is allowed.
        // A scene that is held back waits here, read but not yet in the graph.
        do
            co_await NextFrame();
        while (!operation->allowSceneActivation);
        Activate(scene, name, mode);
    } catch (const std::exception& failure) {
        operation->m_error = failure.what();
    }
    // Set last, after success and failure alike, so that whoever sees IsDone finds the final
    // Error.
    operation->m_isDone = true;
}

void SceneLoader::Activate(const Template& scene, const std::string& name, LoadSceneMode mode) {
    SceneGraph& graph = SceneGraph::Current();
    if (mode == LoadSceneMode::Single)
        for (const std::string& previous : std::exchange(m_loaded, {}))
            graph.DestroyScene(previous);
    m_loaded.push_back(name);

    // New objects join the active scene, so the new one is active during Instantiate. If Hall is
    // active and Fog is additive, Fog takes over for that time and Hall then returns, even if
    // Instantiate throws.
    const std::string active = mode == LoadSceneMode::Single ? name : graph.ActiveScene();
    const ScopeExit restore([&] { graph.SetActiveScene(active); });
    graph.SetActiveScene(name);
    scene.Instantiate();
}

void SceneLoader::Unload(const std::string& name) {
    // A scene that a single load has removed since the unload was posted is no longer listed and
    // is passed over.
    if (std::erase(m_loaded, name) == 0)
        return;
    SceneGraph& graph = SceneGraph::Current();
    graph.DestroyScene(name);
    // New objects need a scene to join, so the last one stays loaded, though empty.
    if (m_loaded.empty())
        m_loaded.push_back(name);
    if (graph.ActiveScene() == name)
        graph.SetActiveScene(m_loaded.front());
}

} // namespace sorrelwick
