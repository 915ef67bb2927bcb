/*
 * Reads a built-in resource, either within Load or in a frame after it.
 */
#include "resources/request/ResourcesRequest.h"

#include "platform/loop/FrameTime.h"
#include "platform/storage/BuiltInResources.h"
#include "resources/Resources.h"

namespace sorrelwick::bundles {

void ResourcesRequest::Load() {
    Finish(Decode([this] { return Resources::Read(BuiltInResources::WithoutPrefix(Url()), Type()); }));
}

void ResourcesRequestAsync::Load() {
    m_startFrame = FrameTime::FrameCount();
    BeginLoading();
}

void ResourcesRequestAsync::Advance() {
    // The base version is called by name, since a plain Load() would only restart the wait with a
    // new start frame.
    if (FrameTime::FrameCount() > m_startFrame)
        ResourcesRequest::Load();
}

} // namespace sorrelwick::bundles
