/*
 * Works through a list of sprites, one at each Events phase, and holds them so that they stay
 * loaded. Begin replaces the list and releases the sprites held so far, and LoadNext takes the
 * front entry until none is left.
 */
#include "app/SpritePreloader.h"

#include "kernel/FrameworkConstant.h"
#include "platform/core/RunState.h"
#include "platform/loop/Application.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "resources/Assets.h"

namespace sorrelwick {

void SpritePreloader::PreloadStartUp() {
    // The list must be static, since m_waiting only views it and is read in later frames. Of these
    // three sprites one loads at once and two in the following Events phases.
    static constexpr Entry Sprites[] = {{"ui/background_festive"}, {"ui/rays", true}, {"startup/logo"}};
    auto& preloader = RunState::Get<SpritePreloader>();
    preloader.Begin(Sprites);
    // Opens the bundle before the logo window starts a load of it that this would have to cut short.
    preloader.LoadNext();
}

void SpritePreloader::PreloadGame() {
    static constexpr Entry Sprites[] = {{"ui/background"},  {"quiz/header"},       {"quiz/awning"},
                                        {"quiz/lanterns"},  {"quiz/clouds", true}, {"ui/packet"},
                                        {"wheel/rim"},      {"wheel/disc"},        {"wheel/lights_a"},
                                        {"wheel/lights_b"}, {"share/poster"}};
    // Start-up entries that are still waiting are dropped here along with the held sprites.
    RunState::Get<SpritePreloader>().Begin(Sprites);
}

SpritePreloader::SpritePreloader() {
    Application::Current().On(Phase::Events) += {this, &SpritePreloader::LoadNext};
}

void SpritePreloader::Begin(std::span<const Entry> entries) {
    m_waiting = entries;
    m_held.clear();
}

void SpritePreloader::LoadNext() {
    if (m_waiting.empty())
        return;
    const Entry& entry = std::exchange(m_waiting, m_waiting.subspan(1)).front();
    auto sprite = Assets::Load<Sprite>(FrameworkConstant::AssetPath::GetImageSprite(entry.name));
    // The pixels are asked for only to have them decoded now; the result is not used.
    if (sprite && entry.isEnlarged)
        sprite->texture->Pixels();
    m_held.push_back(std::move(sprite));
}

} // namespace sorrelwick
