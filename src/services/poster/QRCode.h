#pragma once

#include "kernel/singleton/Singleton.h"
#include "platform/math/Color.h"

#include <string_view>
#include <vector>

namespace sorrelwick {

class Sprite;

/// Draws QR codes at correction level M. A code has no margin of its own, so show it on a white ground.
class QRCode final : public Singleton<QRCode> {
public:
    /// The code of the player's invite link, a quarter turn anticlockwise. Null when `Encode` gives nothing.
    std::shared_ptr<const Sprite> GenerateQrSprite(int width, int height) const;
    /// The same upright, 256 texels square.
    std::shared_ptr<const Sprite> GetQRCodeSpr() const;

    /// The pixels of a code, top row first: in the middle, as large as whole pixels to a module allow. Empty
    /// for an empty text, and for one that is too long for a code or for that size.
    static std::vector<Color32> Encode(std::string_view textForEncoding, int width, int height);
};

} // namespace sorrelwick
