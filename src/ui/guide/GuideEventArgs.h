#pragma once

#include "platform/math/Vector.h"

#include <string>

namespace sorrelwick {

/// A row of the guide table has become the current step.
struct GuideStepStartEventArgs {
    int guideId = 0;
};

/// Asks a running guide to put one of its window's hands on a control.
struct ShowGuideHandEventArgs {
    std::string handAnimGameobjectName;
    std::string targetUIWindowName;
    std::string targetGameobjectInUIWindow;
    /// See `GuideWindowBase::ShowGuideUI`.
    Vector3 offset;
};

struct HideGuideHandEventArgs {
    std::string handAnimGameobjectName;
};

} // namespace sorrelwick
