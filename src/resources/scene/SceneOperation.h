#pragma once

#include <string>

namespace sorrelwick {

enum class LoadSceneMode { Single, Additive };

/// A scene being loaded over frames.
class SceneOperation {
public:
    bool allowSceneActivation = true;

    bool IsDone() const { return m_isDone; }
    /// 1 as soon as the scene is ready, also while it is held back: a loading bar waits for that to let it
    /// go.
    float Progress() const { return m_isReady || m_isDone ? 1.f : 0.f; }
    /// Empty unless the load has failed.
    const std::string& Error() const { return m_error; }

private:
    friend class SceneLoader;

    bool m_isReady = false;
    bool m_isDone = false;
    std::string m_error;
};

} // namespace sorrelwick
