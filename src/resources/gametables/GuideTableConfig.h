#pragma once

#include "platform/math/Vector.h"
#include "resources/table/ATableConfigCategory.h"

namespace sorrelwick {

/// One step of a guide. The columns that end in "_Raw" hold entries separated by ';', whose parts are
/// separated by ','; `Reset` takes them apart.
struct GuideTableConfig : ITableConfig {
    using Texts = std::vector<std::string>;

    /// As `NextGuide`, the row whose `Id` is one higher.
    static constexpr int FollowingRow = -1;

    /// A guide runs from a start point to an end point; progress is saved at both.
    bool StartPoint = false;
    bool EndPoint = false;
    int NextGuide = 0;

    /// Members of the concrete guide system.
    std::string PreConditionFuncName;
    std::string PostConditionFuncName;
    std::string StartFuncName;
    std::string EndFuncName;

    /// What may end the step.
    bool CallToNext = false;
    bool ConditionToNextKey = false;
    bool ClickWhateverToNext = false;
    bool ClickHighlightObjectToNext = false;
    /// "InputUILongPressEvent,Img_Coin"
    std::string CustomClickEventToNext_Raw;
    /// "CoinsWonEventArgs"
    std::string CustomEventReceivedToNext_Raw;

    /// Fired as the step begins: "CoinsWonEventArgs,Int32,30".
    std::string CustomEventSend_Raw;
    bool HasAudio = false;

    /// The window that the step is about, if any.
    std::string GuideWindowName;
    /// Its controls that are raised above the mask: "Btn_Ok", or "Go_Panel.Btn_Ok" inside a nested element.
    std::string GuideObjectName_Raw;
    /// The same for its items: "Row_Item[0].Btn_Buy".
    std::string GuideItemName_Raw;
    /// 0 takes the mask away.
    float MaskAlpha = 0;
    /// "x,y,z,text"
    std::string TipDefaultContent_Raw;
    /// "element,text"
    std::string TipCustomContent_Raw;
    /// "hand,control,x,y,z", or "hand,control," without an offset.
    std::string TipHandAnimContent_Raw;

    /// Filled by `Reset`. A malformed tip or hand is logged, and keeps its place with an empty name.
    Texts CustomClickEventToNext;
    Texts CustomEventReceivedToNext;
    Texts CustomEventSend;
    Texts GuideObjectName;
    Texts GuideItemName;
    Vector3 TipDefaultContentPos;
    std::string TipDefaultContentTxt;
    Texts TipCustomObjectName;
    Texts TipCustomContentTxt;
    Texts TipHandAnimObjectName;
    Texts TipHandAnimTargetName;
    std::vector<Vector3> TipHandAnimOffset;

    void Reset();
};
BOOST_DESCRIBE_STRUCT(GuideTableConfig, (ITableConfig),
                      (StartPoint, EndPoint, NextGuide, PreConditionFuncName, PostConditionFuncName,
                       StartFuncName, EndFuncName, CallToNext, ConditionToNextKey, ClickWhateverToNext,
                       ClickHighlightObjectToNext, CustomClickEventToNext_Raw, CustomEventReceivedToNext_Raw,
                       CustomEventSend_Raw, HasAudio, GuideWindowName, GuideObjectName_Raw, GuideItemName_Raw,
                       MaskAlpha, TipDefaultContent_Raw, TipCustomContent_Raw, TipHandAnimContent_Raw))

class GuideTableConfigCategory final : public ATableConfigCategoryOf<GuideTableConfig> {};

} // namespace sorrelwick
