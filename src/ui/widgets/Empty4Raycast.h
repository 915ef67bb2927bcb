#pragma once

#include "platform/canvas/Graphic.h"

namespace sorrelwick {

/// An area that catches touches and draws nothing.
class Empty4Raycast final : public InvisibleGraphic {};

} // namespace sorrelwick
