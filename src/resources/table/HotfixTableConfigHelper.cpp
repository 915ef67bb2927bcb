#include "resources/table/HotfixTableConfigHelper.h"

#include "kernel/FrameworkException.h"
#include "resources/Assets.h"
#include "resources/table/TablePathConfig.h"

namespace sorrelwick {

void HotfixTableConfigHelper::LoadHotfixTableConfig(Action loadFinish) {
    const auto onCompleted = [this, loadFinish](AssetRequest& request) {
        const auto asset = request.Asset<HotfixTableJsonConfig>();
        if (!asset)
            return;
        request.Release();
        m_texts = TableTexts(*asset);
        m_preLoad = asset->PreLoadTableConfig;
        m_delayLoad = asset->DelayLoadTableConfig;
        m_languageRelated = asset->LanguageRelatedTableConfig;
        loadFinish();
    };
    Assets::LoadAssetAsync<HotfixTableJsonConfig>(TablePathConfig::AssetPath("_hotfix"))->completed +=
        {this, onCompleted};
}

std::optional<std::string_view> HotfixTableConfigHelper::GetText(std::string_view key) const {
    if (m_texts)
        return m_texts->Find(key);
    Log::Error("HotfixConfigDict is null");
    return std::nullopt;
}

std::string HotfixTableConfigHelper::GetDecryptText(std::string_view key) const {
    if (const auto body = GetText(key))
        return TableTexts::Decipher(*body);
    throw FrameworkException("load hotfix config file fail, key: {0}", key);
}

} // namespace sorrelwick
