#pragma once

#include "platform/widgets/GridView.h"

namespace sorrelwick {

class Image;
class Sprite;
class Text;

struct FenxiangGongXianItemData {
    /// The portrait's address.
    std::string avatar;
    std::string name;
    /// The row's background.
    std::shared_ptr<const Sprite> spr;
};

/// An invited friend, on the image of the cell's own object.
///
/// Template keys: `name`, and `avatar`, whose own picture stands in until the friend's has arrived.
class FenxiangGongXianGridCell final : public GridCell<FenxiangGongXianItemData> {
public:
    void Initialize() override;
    void UpdateContent(const FenxiangGongXianItemData& item) override;
    void Configure(const Properties& properties) override;

private:
    Ref<Text> m_name;
    Ref<Image> m_avatar;
    std::shared_ptr<const Sprite> m_defaultAvatar;
    RoutineId m_download{};
};

class FenxiangGongXianGridView final : public GridView<FenxiangGongXianItemData> {};

} // namespace sorrelwick
