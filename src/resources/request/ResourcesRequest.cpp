#include "resources/request/ResourcesRequest.h"

#include "platform/loop/FrameTime.h"
#include "resources/Resources.h"

namespace sorrelwick::bundles {

void ResourcesRequest::Load() {
    FinishWith([this] { return Resources::Read(Resources::AssetsResourcesPath2Path(Url()), Type()); });
}

void ResourcesRequestAsync::Load() {
    m_startFrame = FrameTime::FrameCount();
    BeginLoading();
}

void ResourcesRequestAsync::Advance() {
    if (FrameTime::FrameCount() > m_startFrame)
        ResourcesRequest::Load();
}

} // namespace sorrelwick::bundles
