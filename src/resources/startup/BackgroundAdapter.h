#pragma once

#include "platform/scene/Component.h"

namespace sorrelwick {

class CanvasScaler;

/// Scales a background that was drawn for the reference screen until it covers the real one.
class BackgroundAdapter final : public Component {
public:
    void OnStart() { UpdateScale(); }

private:
    void Update() override { UpdateScale(); }
    void UpdateScale();

    Ref<CanvasScaler> m_scaler;
};

} // namespace sorrelwick
