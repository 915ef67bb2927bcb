#pragma once

#include "kernel/event/AppEventArgs.h"
#include "kernel/text/Format.h"
#include "platform/math/Color.h"
#include "platform/scene/SceneObject.h"
#include "ui/input/InputEvents.h"

namespace sorrelwick {

class Button;
class Canvas;
class CanvasGroup;
class DragAcceptor;
class GuideHeightLightComponent;
class IEventManager;
class Image;
class InputEventRegisterInfo;
class InputField;
class LongPressAcceptor;
class PoolGroup;
class RawImage;
class ScrollRect;
class Slider;
class Text;
class TextMesh;
class Toggle;
class UGridListView;
class UIJoyStick;
class UIJoyStickBase;
class UIModelShowData;
class UIView;
struct AssetType;
struct ControlKey;
struct ModelShowOptions;

namespace bundles {
class AssetRequest;
}

enum class AssetCachedState { NotLoad, Loading, LoadSuccess, LoadFail };

/// A component on a named child that is initialised and disposed with the element around it.
class UILifeCycleInterface {
public:
    virtual void Init(std::string_view parentEventKey, int id) = 0;
    virtual void Dispose() = 0;

protected:
    ~UILifeCycleInterface() = default;
};

/// The root of a window, of a part of one, or of an item: it finds its children by name, and keeps its
/// listeners, items and assets so that all can go at once. A missing child or component throws an error that
/// names the element.
///
/// Its named children are the nodes with a "_" in their name, such as "Btn_Ok", but for those inside a nested
/// element and those whose name is not unique. The template key `objects` lists any others.
class UIBase : public Component, public UILifeCycleInterface {
public:
    UIBase();
    ~UIBase() override;

    SceneObject& GetGameObject(std::string_view name);
    bool HaveObject(std::string_view name);
    Vector3 GetPosition(std::string_view name, bool isLocal);

    /// The T on a named child, looked up once.
    template <std::derived_from<Component> T>
    T& Get(std::string_view name) {
        const auto find = [](SceneObject& object) -> Component* { return object.GetComponent<T>(); };
        return static_cast<T&>(GetComponent(name, typeid(T), find));
    }
    RectTransform& GetTransform(std::string_view name) { return GetGameObject(name).Transform(); }
    RectTransform& GetRectTransform(std::string_view name) { return GetTransform(name); }
    UIBase& GetUIBase(std::string_view name);
    Text& GetText(std::string_view name);
    TextMesh& GetTextMesh(std::string_view name);
    Toggle& GetToggle(std::string_view name);
    Button& GetButton(std::string_view name);
    InputField& GetInputField(std::string_view name);
    ScrollRect& GetScrollRect(std::string_view name);
    Image& GetImage(std::string_view name);
    RawImage& GetRawImage(std::string_view name);
    Slider& GetSlider(std::string_view name);
    Canvas& GetCanvas(std::string_view name);
    CanvasGroup& GetCanvasGroup(std::string_view name);
    UIView& GetUIView(std::string_view name);
    LongPressAcceptor& GetLongPressComp(std::string_view name);
    DragAcceptor& GetDragComp(std::string_view name);
    UGridListView& GetUGridListView(std::string_view name);
    UIJoyStick& GetJoyStick(std::string_view name);
    UIJoyStickBase& GetJoyStick_ro(std::string_view name);

    void SetActive(std::string_view name, bool isShow);
    /// A backslash followed by "n" becomes a line break.
    void SetText(std::string_view name, std::string_view content);
    template <class... Args>
    void SetTextByLanguagePath(std::string_view name, std::string_view languagePath, const Args&... objs) {
        SetLocalText(name, languagePath, {FormatArgument(objs)...});
    }
    template <class... Args>
    void SetTextByLangeage(std::string_view name, std::string_view moduleName, std::string_view contentId,
                           const Args&... objs) {
        SetTextByLanguagePath(name, Format("{0}_{1}", moduleName, contentId), objs...);
    }
    /// Has no effect: a text takes its style from its own components.
    void SetTextStyle(std::string_view /*name*/, std::string_view /*style*/) {}
    void SetTextColor(std::string_view name, Color color);
    void SetMeshText(std::string_view name, std::string_view text);
    void SetInputText(std::string_view name, std::string_view content);
    void SetImageColor(std::string_view name, Color color);
    void SetImageAlpha(std::string_view name, float alpha);
    void SetImageFillAmount(std::string_view name, float value);
    void SetSlider(std::string_view name, float value);
    /// Switches the child's button component on or off.
    void SetEnabeled(std::string_view name, bool enable);
    void SetButtonInteractable(std::string_view name, bool enable);
    void SetWidth(std::string_view name, float width, float height);
    /// For a stretched child: leaves `inset` free on its left and its right.
    void SetRectWidth(std::string_view name, float inset, float height);
    void SetAnchoredPosition(std::string_view name, float x, float y);
    void SetPosition(std::string_view name, Vector3 position, bool isLocal);
    void SetScale(std::string_view name, Vector3 scale);
    /// Of the element itself.
    void SetSizeDelta(float width, float height);

    /// Listeners last until `RemoveAllListener`, which a window gets at every close: add them in `OnOpen`. A
    /// handler takes its event or nothing, and finds `parm` in the event's `m_pram`.
    void AddOnClickListener(std::string_view buttonName, ClickHandler handler, std::string_view parm = {});
    void AddOnClickListener(Button& button, ClickHandler handler, std::string_view parm = {});
    /// For buttons that share a name, as those of items do: `compName` tells them apart.
    void AddOnClickListenerByCreate(Button& button, std::string_view compName, ClickHandler handler,
                                    std::string_view parm = {});
    void AddLongPressListener(std::string_view name, InputEventHandle<InputUILongPressEvent> handler,
                              std::string_view parm = {});
    void AddBeginDragListener(std::string_view name, InputEventHandle<InputUIOnBeginDragEvent> handler,
                              std::string_view parm = {});
    void AddEndDragListener(std::string_view name, InputEventHandle<InputUIOnEndDragEvent> handler,
                            std::string_view parm = {});
    /// These throw for a handler that is not there, unless `RemoveAllListener` has just removed them all.
    void RemoveOnClickListener(std::string_view buttonName, const ClickHandler& handler,
                               std::string_view parm = {});
    void RemoveLongPressListener(std::string_view name,
                                 const InputEventHandle<InputUILongPressEvent>& handler,
                                 std::string_view parm = {});
    /// True when no control listener has that key.
    bool GetRegister(std::string_view eventKey) const;

    /// Listens to the event bus. A second handler for one event works, but is logged as an error.
    template <EventType Event>
    void AddEventListener(const EventHandlerOf<Event>& handler) {
        AddEventListener(EventId<Event>(), handler);
    }
    void AddEventListener(int eventId, const EventHandler& handler);
    virtual void RemoveAllListener();

    /// An item is an element from the UI pool. Null when the pool has no such template.
    UIBase* CreateItem(std::string_view itemName, SceneObject& parent, bool isActive);
    UIBase* CreateItem(std::string_view itemName, std::string_view parentName, bool isActive);
    /// Pools a node of a template, if it is not pooled yet.
    UIBase* CreateItem(const SceneObject& original, SceneObject& parent, bool isActive);
    /// If the template is not pooled yet, this starts to load it and returns null; a later call succeeds.
    UIBase* CreateItem(std::string_view itemName, std::string_view parentName);
    UIBase& SetItem(SceneObject& item);
    void DestroyItem(UIBase& item, bool isActive = true);
    /// Disposes the item now, and takes it off the screen after that much real time.
    void DestroyItem(UIBase& item, float seconds);
    void CleanItem(bool isActive = true);
    /// Counts from 1.
    UIBase& GetItemByIndex(std::string_view itemName, int index) const;
    UIBase& GetItemByKey(std::string_view eventKey) const;
    bool GetItemIsExist(std::string_view itemName) const;

    /// Keeps an asset loaded until the element is disposed. `loadDone` is given the path and the outcome.
    std::shared_ptr<bundles::AssetRequest> CacheOneAsset(const std::string& fullName, const AssetType& type,
                                                         ActionOf<const std::string&, bool> loadDone = {});
    std::shared_ptr<bundles::AssetRequest> GetCachedAsset(std::string_view fullName) const;
    AssetCachedState GetCachedAssetState(std::string_view fullName) const;
    void ClearCachedAsset();
    static void SetImageSprite(std::vector<Ref<Image>> images, std::string_view assetFullPath);
    static void SetImageSpriteSync(const std::vector<Ref<Image>>& images, std::string_view assetFullPath);

    /// Shows a model on a named raw image. If the model is not pooled yet, this starts to load it and returns
    /// null; a later call succeeds.
    UIModelShowData* SetRawImageByModelShowCamera(std::string_view rawImageName, std::string_view modelName,
                                                  const ModelShowOptions& options);
    /// The show ends with the element. Null when the pool has no such model.
    UIModelShowData* CreateModelShow(std::string_view modelName, const ModelShowOptions& options);
    void RemoveModelShowCamera(UIModelShowData& show);
    void CleanModelShowCameraList();

    /// Raises an object above the guide's mask, from the next frame on. Null when it is raised already.
    GuideHeightLightComponent* SetGuideMode(SceneObject& object, int order);
    void SetGuideMode(std::string_view objName, int order);
    void SetItemGuideMode(std::string_view itemName, int order);
    /// Counts from 1.
    void SetItemGuideModeByIndex(std::string_view itemName, int index, int order);
    void SetSelfGuideMode(int order);
    void CancelGuideModel(SceneObject* object);
    /// Lowers whatever this element and its items have raised.
    void ClearGuideModel();
    std::vector<SceneObject*> GetHeightLightObjects() const;
    /// A named child, or one inside nested elements: "Go_Panel.Btn_Ok".
    SceneObject& GetGuideFixGameObject(std::string_view objName);
    /// An item, counted from 0, or something inside it: "Row_Item[2].Btn_Buy". Null, and logged, when there
    /// is no such item.
    SceneObject* GetGuideDynamicCreateItem(std::string_view itemName);
    /// The texts that stand between the two signs.
    static std::vector<std::string> SplitExtend(std::string_view value, std::string_view startSign,
                                                std::string_view endSign);

    static Vector3 WorldPosToUIPos(Vector3 worldPos, std::string_view cameraKey = {});
    static Vector3 UIPosToWorldPos(Vector3 uiPos, std::string_view cameraKey = {});

    /// The object's name, after the parent's key and a "_" if there is a parent.
    const std::string& UIName() const { return m_uiName.empty() ? Name() : m_uiName; }
    void SetUIName(std::string name) { m_uiName = std::move(name); }
    int UIID() const { return m_uiId; }
    void SetUIID(int id) { m_uiId = id; }
    /// "ShopWindow@0"
    std::string UIEventKey() const;
    static IEventManager& EventMgr();
    static PoolGroup& UIPoolGroup();

    /// A window is initialised when it is created, an item each time it leaves the pool.
    void Init(std::string_view parentEventKey, int id) override;
    void Dispose() override;
    void AddLifeCycleComponent(Component& component);
    void DisposeLifeComponent();
    void CreateObjectTable();
    void AddOneItemToObjectList(std::string_view key, SceneObject& object);
    const std::vector<Ref<SceneObject>>& ObjectList() const { return m_objectList; }

    /// An override calls this first.
    void Configure(const Properties& properties) override;

protected:
    virtual void OnInit() {}
    virtual void OnUIDestroy() {}

private:
    struct State;
    using ComponentFinder = Component* (*)(SceneObject&);

    Component& GetComponent(std::string_view name, const std::type_info& type, ComponentFinder find);
    void EnsureObjectTable();
    void SetLocalText(std::string_view name, std::string_view key,
                      std::initializer_list<FormatArgument> objs);
    ControlKey KeyOf(std::string_view compName, std::string_view parm) const;
    void Keep(std::unique_ptr<InputEventRegisterInfo> registration);
    template <class Event>
    void RemoveListener(std::string_view kind, std::string_view compName, std::string_view parm,
                        const InputEventHandle<Event>& handler);
    bool DisposeItem(UIBase& item);
    /// Counts from 0.
    UIBase* FindItem(std::string_view itemName, int index) const;

    std::string m_uiName;
    int m_uiId = -1;
    std::vector<Ref<SceneObject>> m_objectList;
    std::vector<Ref<UIBase>> m_childList;
    int m_childUIIndex = 0;
    std::unique_ptr<State> m_state;
};

} // namespace sorrelwick
