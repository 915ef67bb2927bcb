#pragma once

#include "platform/math/Color.h"

namespace sorrelwick {

/// The look of a GUI window.
struct GuiSkin {
    /// In the window's units.
    int fontSize = 14;

    Color32 text{255, 255, 255};
    Color32 window{18, 20, 27};
    Color32 title{58, 66, 92};
    /// Laid over a box's content, so it should be faint.
    Color32 box{255, 255, 255, 8};
    Color32 border{255, 255, 255, 48};
    Color32 field{8, 9, 14};
    Color32 control{56, 62, 80};
    Color32 hovered{74, 82, 106};
    /// Of what is pressed, chosen or switched on.
    Color32 accent{44, 104, 188};
};

} // namespace sorrelwick
