#pragma once

#include "platform/math/Rect.h"
#include "platform/native/NativeValue.h"
#include "standins/ads/AdFormat.h"

namespace sorrelwick {
class Sprite;
}

namespace sorrelwick::standins {

/// One ad on screen, for a thing that does not exist. It is a component of its own screen, and ends with it.
class SampleAd final : public Component {
public:
    /// Calls a method of one of the game's listeners.
    using Listener = ActionOf<std::string_view, const NativeArgs&>;

    enum class Ending {
        ByThePlayer,
        /// It plays to its end, and closes.
        Watched,
        /// It is skipped or closed as soon as it has appeared.
        Skipped,
        /// The video breaks, and closes.
        Broken,
    };

    struct Options {
        /// Picks the product.
        int number = 0;
        /// The product's picture, decoded while the ad loaded; when null, it is decoded as the ad appears.
        std::shared_ptr<const Sprite> picture;
        /// Of the countdown.
        float seconds = 0;
        Ending ending = Ending::ByThePlayer;
        Listener listener;
        Listener dislikeListener;
    };

    static SampleAd& Show(const AdFormat& format, Options options);
    /// Of the product that `number` picks.
    static std::shared_ptr<const Sprite> LoadPicture(int number);
    SampleAd(const AdFormat& format, Options options, StandinScreen& screen);

    /// For a banner or a native ad. The area is measured from the top left corner of the screen.
    void Place(Rect area) const;
    Vector2 DrawnSize() const;
    /// Takes the ad away without a word to its listeners.
    void Remove() { m_screen->Close(); }

private:
    void Update() override;

    void ShowProduct() const;
    void OfferDislike();
    void ShowCountdown() const;
    void ShowEnd() const;
    void OnClicked() const;

    void Finish();
    void Skip();
    /// Tells the listener the event, and then that the ad has closed.
    void CloseAfter(std::string_view event = {});
    void Tell(std::string_view event) const;

    const AdFormat& m_format;
    Options m_options;
    Ref<StandinScreen> m_screen;
    float m_secondsPlayed = 0;
    bool m_hasEnded = false;
};

} // namespace sorrelwick::standins
