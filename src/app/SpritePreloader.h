#pragma once

#include "platform/core/Ref.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace sorrelwick {

class Sprite;

/// Decodes large sprites ahead of the windows that show them, one to a frame, so that no window has to do it
/// all in the frame in which it opens.
class SpritePreloader final : public Trackable {
public:
    /// Those of the start-up screen, in the few frames before the logo appears.
    static void PreloadStartUp();
    /// Those of the game, under the loading bar. It lets go of the earlier ones.
    static void PreloadGame();

    SpritePreloader();

private:
    struct Entry {
        std::string_view name;
        /// Shown larger than it is drawn, so its half-size picture will not do.
        bool isEnlarged = false;
    };

    void Begin(std::span<const Entry> entries);
    void LoadNext();

    std::span<const Entry> m_waiting;
    std::vector<std::shared_ptr<const Sprite>> m_held;
};

} // namespace sorrelwick
