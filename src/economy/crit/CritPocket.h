#pragma once

#include "platform/core/Ref.h"

#include <string>
#include <string_view>

namespace sorrelwick {

class Animator;
class Button;
class Image;
class SceneObject;
class Text;
class UIBase;

/// One of the crit window's three pockets, with the mark on the bar at which it can be opened.
class CritPocket : public Trackable {
public:
    /// What sets a pocket apart. Its two numbers are also in the names of its nodes.
    struct Design {
        /// Its label, which is not what it pays.
        int yuan = 0;
        int percent = 0;
        /// It starts to shake as soon as the bar is bound for its mark, and not only when it gets there.
        bool isEager = false;
        /// It lights up only if it was shaking already: one step late, and never once it is open.
        bool glowsLate = false;
    };

    CritPocket(UIBase& window, const Design& design);

    int Percent() const { return m_design.percent; }
    /// From 0 to 1, like the bar.
    float Mark() const { return static_cast<float>(m_design.percent) / 100; }
    bool IsOpened() const { return m_isOpened; }
    Button& GetButton() const { return *m_button; }

    /// As the server has it. `reward` is "amount;kind", or a bare amount of gold.
    void Show(bool isOpened, std::string_view reward, float bar);
    /// The bar stands at `bar`, on its way to `target`.
    void FollowBar(float bar, float target);
    void HideFlash();
    void PlayOpening();

private:
    void Flash();

    Design m_design;
    bool m_isOpened = false;

    Ref<Button> m_button;
    Ref<Animator> m_shake, m_burst;
    Ref<Image> m_closed, m_yellowMark;
    Ref<SceneObject> m_opened, m_glow, m_flash;
    Ref<Text> m_amount, m_kind;
};

} // namespace sorrelwick
