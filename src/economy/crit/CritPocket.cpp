/*
 * Drives the look of one pocket and its mark on the crit bar. Show sets both from the stored
 * state, FollowBar updates shake, glow and flash as the bar moves, and PlayOpening bursts the
 * pocket after a payout. They share m_isOpened, which keeps a pocket that is open from shaking
 * again.
 */
#include "economy/crit/CritPocket.h"

#include "economy/common/Flows.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/element/UIBase.h"

namespace sorrelwick {
namespace {

constexpr float FlashTime = 0.6f;
constexpr float BurstTime = 0.83f;
constexpr std::string_view GoldName = "提现券";

} // namespace

// Nodes of the pocket carry the yuan in their names, and those at the mark the percent: with 10
// and 25, the button is Btn_10 and the flash Go_25White. A change to either number therefore needs
// matching nodes.
CritPocket::CritPocket(UIBase& window, const Design& design)
    : m_design(design), m_button(&window.GetButton(Format("Btn_{0}", design.yuan))),
      m_shake(&window.Get<Animator>(Format("Btn_{0}", design.yuan))),
      m_burst(&window.Get<Animator>(Format("Go_{0}Pocket", design.yuan))),
      m_closed(&window.GetImage(Format("Img_{0}Pocket", design.yuan))),
      m_yellowMark(&window.GetImage(Format("Img_{0}Yellow", design.percent))),
      m_opened(&window.GetGameObject(Format("Go_Opened{0}", design.yuan))),
      m_glow(&window.GetGameObject(Format("Go_{0}Spine", design.yuan))),
      m_flash(&window.GetGameObject(Format("Go_{0}White", design.percent))),
      m_amount(&window.GetText(Format("Txt_Opened{0}", design.yuan))),
      m_kind(&window.GetText(Format("Txt_{0}Type", design.yuan))) {
    window.SetText(Format("Txt_{0}NotOpened", design.yuan), Format("{0}元", design.yuan));
}

void CritPocket::Show(bool isOpened, std::string_view reward, float bar) {
    m_isOpened = isOpened;
    m_yellowMark->SetEnabled(bar >= Mark());
    m_opened->SetActive(isOpened);
    m_closed->SetEnabled(!isOpened);
    m_shake->SetEnabled(!isOpened && m_design.isEager);

    // "500;x" gives the amount "500" and the kind "x". A bare "500" has no separator, so substr
    // takes the whole text and the kind falls back to the default name.
    const std::size_t split = reward.find(';');
    m_amount->SetText(reward.substr(0, split));
    m_kind->SetText(split == std::string_view::npos ? GoldName : reward.substr(split + 1));
}

void CritPocket::FollowBar(float bar, float target) {
    const bool isReached = bar >= Mark();
    // The glow also serves as the memory that the mark was passed: once it is lit, neither it nor
    // the flash starts again.
    if (!m_glow->IsActiveSelf()) {
        m_glow->SetActive(m_design.glowsLate ? m_shake->IsEnabled() : isReached);
        if (isReached)
            Flash();
    }
    // Comes last because a late glow reads whether the shake was on before this step. For the
    // pocket at 60%, the step that reaches 0.6 starts the shake and the next one lights the glow.
    m_shake->SetEnabled(!m_isOpened && (m_design.isEager ? target >= Mark() : isReached));
}

void CritPocket::Flash() {
    const auto turnYellow = [this] {
        m_yellowMark->SetEnabled(true);
        HideFlash();
    };
    m_flash->SetActive(true);
    Flows::After(FlashTime, {this, turnYellow});
}

void CritPocket::HideFlash() {
    m_flash->SetActive(false);
}

void CritPocket::PlayOpening() {
    const auto reveal = [this] {
        m_burst->Object().SetActive(false);
        m_opened->SetActive(true);
    };
    // Set before the burst has ended, so that a move of the bar meanwhile does not start the shake
    // again.
    m_isOpened = true;
    m_burst->Object().SetActive(true);
    m_burst->Play("baoji");
    m_closed->SetEnabled(false);
    Flows::After(BurstTime, {this, reveal});
}

} // namespace sorrelwick
