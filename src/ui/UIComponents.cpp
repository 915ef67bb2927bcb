#include "ui/UIComponents.h"

#include "platform/template/ComponentRegistry.h"
#include "ui/guide/GuidanceController.h"
#include "ui/guide/GuidanceEventPenetrate.h"
#include "ui/guide/Guide3DMaskWindow.h"
#include "ui/input/DragAcceptor.h"
#include "ui/input/LongPressAcceptor.h"
#include "ui/joystick/JoySticks.h"
#include "ui/list/UGridListView.h"
#include "ui/list/USimpleListView.h"
#include "ui/style/UITextStyleComponent.h"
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
#include "ui/world/WorldUI.h"

namespace sorrelwick {

void RegisterUIComponents() {
    ComponentRegistry::Register<UIAnimManager, UILayerManager, UIStackManager>();
    ComponentRegistry::Register<UIBase, UIWindowBase, UIAnimatedWindowBase>();
    ComponentRegistry::Register<DragAcceptor, LongPressAcceptor>();
    ComponentRegistry::Register<ComponentAutoBindTool, Empty4Raycast, ImageLoadComponent, MaskWord,
                                MaterialImage>();
    ComponentRegistry::RegisterAs<UILanguageComponent>("LanguageComponent");
    ComponentRegistry::Register<UIStyleComponent, UITextStyleComponent>();
    ComponentRegistry::Register<CircleGuidanceController, RectGuidanceController, GuidanceEventPenetrate,
                                Guide3DMaskWindow>();
    ComponentRegistry::Register<USimpleListView, USimpleOffsetListView, UGridListView, UGridOffsetListView>();
    ComponentRegistry::Register<UIJoyStick, UIJoyStickBase, UIJoyStick_Ro, UIJoyStick_BgMove,
                                UIJoyStick_hide>();
    ComponentRegistry::Register<WorldUIBindPos, WorldUIBindTransform>();
}

} // namespace sorrelwick
