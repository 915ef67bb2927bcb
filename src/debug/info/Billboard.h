#pragma once

#include "debug/overlay/IWindow.h"
#include "platform/loop/DateTime.h"

#include <optional>
#include <string>

namespace sorrelwick {
class SceneObject;
}

namespace sorrelwick::debugger {

/// The tab with the device's facts, the memory figures, and a census of the active scene's objects.
class Billboard final : public IWindow {
public:
    void OnWindowDraw() override;

    /// Replaces the census.
    void TakeSample();
    /// "1023 Bytes", "1.50 MB".
    static std::string GetSizeString(std::int64_t size);

private:
    struct Sample {
        std::string name;
        std::string type;
        std::int64_t size = 0;
        /// It looks like a duplicate of the one before it.
        bool highlight = false;
    };

    static void Traverse(const SceneObject& obj, std::vector<Sample>& samples);
    static bool SampleComparer(const Sample& a, const Sample& b);
    void DrawCensus();
    std::string Summary() const;

    float m_scrollPosition = 0;
    std::optional<DateTime> m_sampleTime;
    /// Largest first.
    std::vector<Sample> m_samples;
    std::int64_t m_sampleSize = 0;
    std::int64_t m_duplicateSampleSize = 0;
    int m_duplicateSampleCount = 0;
};

} // namespace sorrelwick::debugger
