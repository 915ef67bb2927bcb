#pragma once

#include "ads/AdMgr.h"
#include "ads/forbid/AdData.h"
#include "app/data/AppData.h"
#include "support/game/AdViewer.h"
#include "support/game/Journey.h"

namespace sorrelwick::test {

using Texts = std::vector<std::string>;

/// The whole game, left at its login window so that it asks for no ads of its own.
class AdsFixture : public Journey {
public:
    /// Until the manager accepts shows, and the first loads have ended.
    void StartAds();

    static AdMgr& Ads() { return AdMgr::Instance(); }
    static AdData& Statistics() { return AppData::AdData().Data(); }

    /// Asks for an ad in the usual slot of its kind, with callbacks that write to `Heard`.
    void Show(AdKind kind, AdRewardRealSlotEnum purpose = AdRewardRealSlotEnum::ad_guoguan);
    Action Hear(std::string word);

    /// These three give what has happened since they were last asked. The callbacks that ran, as one line:
    std::string Heard() { return std::exchange(m_heard, {}); }
    /// The calls of the stand-in SDK: `LoadFullscreen("5106",2)`.
    Texts SdkCalls();
    /// The analytics events about ads, each with its attributes if it has any: `ad_x {"ecpm":"0"}`.
    Texts Events();
    Texts EventIds();

    AdViewer viewer{player};

protected:
    void OnRunStarted() override;

private:
    std::string m_heard;
    std::size_t m_sdkCallsSeen = 0;
    std::size_t m_eventsSeen = 0;
};

} // namespace sorrelwick::test
