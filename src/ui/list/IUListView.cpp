/*
 * Shows a long run of records with a small set of reused items. The first `SetData` runs `Init`,
 * which measures the view and the item and ties scrolling to `RefreshListView`. Each refresh works
 * out the first visible record from the content's position, gives the records from there on to
 * slots 0, 1, 2 and so on, and hides the slots left over. Subclasses supply the item positions,
 * which drawing and clicking share.
 */
#include "ui/list/IUListView.h"

#include "platform/canvas/Mask.h"
#include "platform/canvas/ScreenSpace.h"
#include "platform/template/Properties.h"
#include "platform/template/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollRect.h"

#include <algorithm>
#include <cmath>

namespace sorrelwick {

namespace {

constexpr Vector2 Centre{0.5f, 0.5f};
constexpr Vector2 TopLeft{0, 1};
/// `ScrollToCell` goes all the way for a share beyond these.
constexpr float NearStart = 0.18f, NearEnd = 0.82f;

// An empty list gives 0 as well, so a result of 0 does not prove that there is a record.
int ClampIndex(int index, int count) {
    return std::max(0, std::min(index, count - 1));
}

} // namespace

void IUListView::Configure(const Properties& properties) {
    UIBase::Configure(properties);
    properties.Require("item", m_itemPrefab);
    properties.ReadChoice("layout", m_layout,
                          {{"Vertical", Layout::Vertical}, {"Horizontal", Layout::Horizontal}});
    properties.Read("spacing", m_spacing);
    properties.Read("needMask", m_needMask);
}

void IUListView::Init() {
    ScrollRect& scroll = Scroll();
    scroll.valueChanged += {this, [this](Vector2) { RefreshListView(); }};
    scroll.vertical = IsVertical();
    scroll.horizontal = !IsVertical();
    m_viewSize = Transform().Size();
    // The size is asked for with an empty `std::any`, so an override of `GetItemSize` must cope
    // with having no record.
    m_itemSize = m_itemPrefab->GetItemSize({});

    m_content = scroll.Content();
    if (!m_content) {
        m_content = SceneObject::Create("content", &Object());
        PinContentToTopLeft();
        Content().SetSize(m_viewSize);
        scroll.SetContent(m_content.Get());
    }
    if (m_needMask) {
        // A mask clips to the shape of a graphic, so an image is added only where the object has
        // none.
        if (!Object().GetComponent<Graphic>())
            Object().AddComponent<Image>().SetColor(Color::From({0, 0, 0, 5}));
        Object().GetOrAddComponent<Mask>();
    }
}

void IUListView::EnsureInitialized() {
    if (!m_isInitialized)
        Init();
    // Set only after `Init` returns: an `Init` that throws is tried again with the next records,
    // and one that called `SetData` would recurse.
    m_isInitialized = true;
}

void IUListView::PinContentToTopLeft() {
    Content().SetPivot(TopLeft);
    Content().SetAnchors(TopLeft, TopLeft);
    Content().SetAnchoredPosition({});
}

void IUListView::SetData(Records records) {
    EnsureInitialized();
    m_records = std::move(records);
    RefreshListView();
}

void IUListView::ResetEmptyData(bool isAlsoResetPosition) {
    // Measured before `SetData`, whose refresh already uses the new size. The empty records still
    // count as set, so that refresh runs and hides the slots.
    m_viewSize = Transform().Size();
    SetData({});
    if (isAlsoResetPosition)
        PinContentToTopLeft();
}

void IUListView::RefreshListView() {
    if (!m_records)
        return;
    // The size comes first, because `CellPosition` measures from the content's current size.
    Content().SetSize(GetContentSize());
    const int start = GetStartIndex();
    const int shown = GetCurrentShowItemNum();
    // An item may shorten the list when it is given its record.
    for (int slot = 0; slot < shown && start + slot < GetDataCount(); ++slot) {
        IUListItemView& item = GetItemGameObject(slot);
        item.Transform().SetAnchoredPosition3D(Vector3::From(GetItemAnchorPos(start + slot)));
        item.Transform().SetLocalScale(Vector3::All(1));
        item.SetIndex(start + slot, slot, shown);
        item.SetData(m_records->at(start + slot));
    }
    HideNonuseableItems();
    // With 20 records and 6 slots the divisor is 16, so a start of 7 gives 8 / 16 = 0.5. The lower
    // bound of 1 covers lists shorter than the view.
    OnProgress(Clamp01((start + 1.f) / std::max(1, GetDataCount() - GetMaxShowItemNum() + 2)));
}

// Slots must be asked for in order from 0: the next new slot is made here, and one further on
// makes `at` throw. `OnShow` runs on every refresh, also for a slot that was already visible.
IUListItemView& IUListView::GetItemGameObject(int slot) {
    if (slot == std::ssize(m_items)) {
        auto& made =
            Template::Copy(m_itemPrefab->Object(), m_content.Get()).RequireComponent<IUListItemView>();
        // Positions count from the content's centre, so the anchors and the pivot must be centred
        // too.
        made.Transform().SetAnchors(Centre, Centre);
        made.Transform().SetPivot(Centre);
        made.Transform().SetSize(m_itemPrefab->Transform().Size());
        m_items.emplace_back(made);
        made.InitItem(slot);
    }
    IUListItemView& item = *m_items.at(slot);
    item.Object().SetActive(true);
    item.OnShow();
    return item;
}

void IUListView::HideNonuseableItems() {
    for (std::size_t slot = GetCurrentShowItemNum(); slot < m_items.size(); ++slot) {
        // Only slots that are still active are told, so `OnHide` is not repeated on every refresh.
        if (IUListItemView& item = *m_items[slot]; item.Object().IsActiveSelf()) {
            item.OnHide();
            item.Object().SetActive(false);
        }
    }
}

int IUListView::GetStartIndex() const {
    if (GetMaxShowItemNum() == 0)
        return 0;
    // Scrolling on moves a column's content up but a row's content left, so x is negated to make
    // both count upwards.
    const float scrolled = Along(Content().AnchoredPosition() * Vector2{-1, 1});
    // Scrolled by 250 with a pitch of 100 and 3 items to a line, the start is 2 * 3 = 6. The range
    // is checked before the cast to int, so a far overscroll can't overflow it.
    const double start = std::trunc(double{scrolled} / Along(Pitch())) * ItemsPerLine();
    return start > 0 && start < Count() ? static_cast<int>(start) : 0;
}

int IUListView::GetMaxShowItemNum() const {
    if (!m_content || Along(Pitch()) <= 0)
        return 0;
    // A view of 500 with a pitch of 120 needs ceil(4.17) = 5 lines, plus one because lines may be
    // cut at both ends.
    return ItemsPerLine() * (static_cast<int>(std::ceil(Along(m_viewSize) / Along(Pitch()))) + 1);
}

int IUListView::GetCurrentShowItemNum() const {
    return std::min(GetMaxShowItemNum(), Count() - GetStartIndex());
}

Vector2 IUListView::GetContentSize() const {
    // Rounds up: 7 records at 3 to a line take 3 lines. With a pitch of 110 and a spacing of 10
    // they are 330 - 10 = 320 long, as no gap follows the last.
    const int lines = ItemsPerLine() > 0 ? (Count() + ItemsPerLine() - 1) / ItemsPerLine() : 0;
    const float length = lines > 0 ? lines * Along(Pitch()) - Along(m_spacing) : 0;
    return IsVertical() ? Vector2{m_viewSize.x, length} : Vector2{length, m_viewSize.y};
}

// In content of 300 by 500 with items of 100 by 100, the first centre is at (-100, 200). Rows go
// down, so y falls.
Vector2 IUListView::CellPosition(int column, int row) const {
    const Vector2 reach = (Content().Size() - m_itemSize) / 2;
    return {Pitch().x * column - reach.x, reach.y - Pitch().y * row};
}

ScrollRect& IUListView::Scroll() const {
    return Object().RequireComponent<ScrollRect>();
}

void IUListView::ScrollToCell(int index) {
    const float share = GetDataCount() > 0 ? static_cast<float>(index) / GetDataCount() : 0;
    // Of 10 records, index 1 has a share of 0.1 and goes to 0, index 5 stays at 0.5, and index 9
    // goes to 1. Listeners still get the index as it was passed.
    const float position = share <= NearStart ? 0 : share >= NearEnd ? 1 : share;
    if (IsVertical())
        Scroll().SetVerticalNormalizedPosition(position);
    else
        Scroll().SetHorizontalNormalizedPosition(position);
    ScrollToArgHandler({index});
}

void IUListView::OnPointerClick(const PointerEvent& pointer) {
    if (!m_records)
        return;
    // Taken from the content's centre, like the item positions, so the two can be compared. A
    // click in the spacing matches no item.
    const Vector2 point = ScreenToLocalPoint(Content(), pointer.position) - Content().LocalRect().Center();
    const int start = GetStartIndex();
    for (int index = start; index < start + GetCurrentShowItemNum(); ++index) {
        const Vector2 distance = point - GetItemAnchorPos(index);
        const Vector2 reach = GetItemSize(index) / 2;
        if (std::abs(distance.x) <= reach.x && std::abs(distance.y) <= reach.y)
            return OnClick(index);
    }
}

void IUListView::OnEndDrag(const PointerEvent&) {
    if (m_isAutoPark)
        MoveToNearestIndex(Scroll().NormalizedPosition().x);
}

int IUListView::MoveToNearestIndex(float percent) const {
    // Half of 10 records is 0.5 * 9 = 4.5, which rounds to 5.
    return ClampIndex(static_cast<int>(std::lround(Clamp01(percent) * (Count() - 1))), Count());
}

// `index` is a step from the nearest record, not a position: -1 gives the one before it.
int IUListView::MoveByIndex(int index) const {
    return ClampIndex(MoveToNearestIndex(Scroll().NormalizedPosition().x) + index, Count());
}

int IUListView::InputFakeClickIndexOutputRealIndex(int indexIn, int offset) const {
    return ClampIndex(indexIn + offset, Count());
}

int IUListView::InputRealIndexOutputFakeClickIndex(int indexIn, int offset) const {
    return ClampIndex(indexIn - offset - (indexIn == Count() - offset ? 1 : 0), Count());
}

} // namespace sorrelwick
