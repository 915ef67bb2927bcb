/*
 * Shows pooled models on raw images and lists the shows of an element so that they can be disposed
 * together.
 */
#include "platform/pool/PoolGroup.h"
#include "platform/widgets/RawImage.h"
#include "ui/element/UIBaseState.h"
#include "ui/model/UIModelShowTool.h"

namespace sorrelwick {

UIModelShowData* UIBase::SetRawImageByModelShowCamera(std::string_view rawImageName,
                                                      std::string_view modelName,
                                                      const ModelShowOptions& options) {
    // Without a pool this only starts the load and returns nullptr, so the caller must ask again
    // once the pool exists.
    if (!UIPoolGroup().HasPool(modelName)) {
        UIModelShowTool::LoadModel(modelName);
        return nullptr;
    }
    RawImage& image = GetRawImage(rawImageName);
    UIModelShowData* show = CreateModelShow(modelName, options);
    image.SetTexture(show->renderTexture);
    return show;
}

// A null result goes back to the caller and is not listed.
UIModelShowData* UIBase::CreateModelShow(std::string_view modelName, const ModelShowOptions& options) {
    UIModelShowData* show = UIModelShowTool::CreateModelData(modelName, options);
    if (show)
        m_state->modelShows.emplace_back(show);
    return show;
}

void UIBase::RemoveModelShowCamera(UIModelShowData& show) {
    // Unlisted first, so CleanModelShowCameraList cannot dispose it a second time.
    std::erase(m_state->modelShows, &show);
    show.Dispose();
}

void UIBase::CleanModelShowCameraList() {
    // The list is already empty when the first Dispose runs.
    for (const Ref<UIModelShowData>& show : std::exchange(m_state->modelShows, {}))
        if (show)
            show->Dispose();
}

} // namespace sorrelwick
