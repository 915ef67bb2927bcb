#include "services/poster/QRCode.h"

#include "net/NetData.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <qrencode.h>

#include <algorithm>

namespace sorrelwick {
namespace {

constexpr Color32 Dark{0, 0, 0}, Light{255, 255, 255};

std::shared_ptr<const Sprite> ToSprite(const std::vector<Color32>& colors, int width, int height) {
    if (colors.empty())
        return nullptr;
    const auto texture = std::make_shared<Texture>(width, height);
    texture->SetPixels(colors);
    Sprite sprite = *Sprite::Create(texture);
    sprite.pivot = {};
    return std::make_shared<Sprite>(std::move(sprite));
}

} // namespace

std::shared_ptr<const Sprite> QRCode::GenerateQrSprite(int width, int height) const {
    // The upright code's rows become columns, and its columns become rows from the bottom up.
    const std::vector<Color32> upright = Encode(NetData::Instance().InviteLink(), height, width);
    std::vector<Color32> turned(upright.size());
    for (std::size_t i = 0; i < turned.size(); ++i)
        turned[i] = upright[i % width * height + (height - 1 - i / width)];
    return ToSprite(turned, width, height);
}

std::shared_ptr<const Sprite> QRCode::GetQRCodeSpr() const {
    constexpr int Side = 256;
    return ToSprite(Encode(NetData::Instance().InviteLink(), Side, Side), Side, Side);
}

std::vector<Color32> QRCode::Encode(std::string_view textForEncoding, int width, int height) {
    if (textForEncoding.empty())
        return {};
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeString8bit(std::string(textForEncoding).c_str(), 0, QR_ECLEVEL_M), &QRcode_free);
    const int moduleSize = code ? std::min(width, height) / code->width : 0;
    if (moduleSize <= 0)
        return {};

    const int side = moduleSize * code->width;
    const int left = (width - side) / 2, top = (height - side) / 2;
    std::vector<Color32> colors(static_cast<std::size_t>(width) * height, Light);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (code->data[y / moduleSize * code->width + x / moduleSize] & 1)
                colors[(top + y) * width + left + x] = Dark;
    return colors;
}

} // namespace sorrelwick
