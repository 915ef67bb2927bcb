#include "ui/UIComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "ui/input/DragAcceptor.h"
#include "ui/input/LongPressAcceptor.h"
#include "ui/widgets/ComponentAutoBindTool.h"
#include "ui/widgets/Empty4Raycast.h"
#include "ui/widgets/ImageLoadComponent.h"
#include "ui/widgets/MaskWord.h"
#include "ui/widgets/MaterialImage.h"
#include "ui/widgets/UILanguageComponent.h"
#include "ui/window/UIAnimManager.h"
#include "ui/window/UIAnimatedWindowBase.h"
#include "ui/window/UILayerManager.h"
#include "ui/window/UIStackManager.h"

namespace sorrelwick {

void RegisterUIComponents() {
    ComponentRegistry::Register<UIAnimManager, UILayerManager, UIStackManager>();
    ComponentRegistry::Register<UIBase, UIWindowBase, UIAnimatedWindowBase>();
    ComponentRegistry::Register<DragAcceptor, LongPressAcceptor>();
    ComponentRegistry::Register<ComponentAutoBindTool, Empty4Raycast, ImageLoadComponent, MaskWord,
                                MaterialImage>();
    ComponentRegistry::RegisterAs<UILanguageComponent>("LanguageComponent");
}

} // namespace sorrelwick
