#pragma once

#include <string>

namespace sorrelwick {

enum class LoadSceneMode { Single, Additive };

/// A scene being loaded over frames.
class SceneOperation {
public:
    /// Where the progress rests while the scene is ready but held back.
    static constexpr float ReadyProgress = 0.9f;

    bool allowSceneActivation = true;

    bool IsDone() const { return m_progress == 1; }
    float Progress() const { return m_progress; }
    /// Empty unless the load has failed.
    const std::string& Error() const { return m_error; }

private:
    friend class SceneLoader;

    float m_progress = 0;
    std::string m_error;
};

} // namespace sorrelwick
