#pragma once

#include "platform/core/Signal.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <vector>

namespace sorrelwick {

/// A short animation of one object. Every motion ends where it began, so that it can loop.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loops = true;
    /// Shown in turn by the object's image.
    std::vector<std::shared_ptr<const Sprite>> frames;
    /// How much the object swells at the middle of the clip: 0.1 is a tenth.
    float pulse = 0;
    /// Degrees turned over the clip, anticlockwise.
    float spin = 0;
    /// Degrees rocked to either side.
    float sway = 0;
    /// Canvas units floated up and down.
    float bob = 0;

    void Configure(const Properties& properties);
};

/// Plays named clips on scaled time. Whenever it is enabled, it starts its first clip if that one loops;
/// disabled, it puts the object back as it found it.
///
/// Template keys: `clips`, a list with the keys `name`, `duration`, `loop`, `sprites`, `pulse`, `spin`,
/// `sway` and `bob`; or those keys themselves, for a single clip.
class Animator final : public Component {
public:
    void AddClip(AnimationClip clip);

    /// Plays a clip from its start; one that does not loop stays on its last frame. Throws for an unknown
    /// name.
    void Play(std::string_view name);
    void Stop();
    bool IsPlaying() const { return m_isPlaying; }

    /// A clip that does not loop has reached its end.
    Signal<> finished;

    void Configure(const Properties& properties) override;

private:
    /// What the clip adds to the object's own pose.
    struct Offset {
        float scale = 1, angle = 0, height = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;
    void Show(float progress);
    void Apply(Offset offset);

    std::vector<AnimationClip> m_clips;
    std::size_t m_current = 0;
    float m_time = 0;
    bool m_isPlaying = false;
    Offset m_offset;
};

} // namespace sorrelwick
