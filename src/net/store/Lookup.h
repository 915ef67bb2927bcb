#pragma once

#include "kernel/text/ParseNumber.h"
#include "net/NetData.h"

// How the getters of `NetData` walk into replies in which any link may be missing.

namespace sorrelwick {

/// The record if it is there, and otherwise one whose members are all 0, false or empty.
template <class Record>
const Record& OrEmpty(const Record* record) {
    static const Record empty{};
    return record ? *record : empty;
}

template <class Record>
const Record* Present(const std::optional<Record>& record) {
    return record ? &*record : nullptr;
}

template <class Record>
const Record& OrEmpty(const std::optional<Record>& record) {
    return OrEmpty(Present(record));
}

template <class Record>
const Record& OrEmpty(const Stored<Record>& record) {
    return OrEmpty(record.get());
}

template <class Root>
const auto& OrEmpty(const ReplySlot<Root>& slot) {
    return OrEmpty(slot.Data());
}

/// Null outside the list.
template <class Item>
const Item* At(const std::vector<Item>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[index] : nullptr;
}

/// An optional member of the reply's record, in a form that is safe to keep.
template <class Root, class Record, class Member>
Stored<Member> Share(const ReplySlot<Root>& slot, std::optional<Member> Record::*member) {
    return slot.Share(Present(OrEmpty(slot).*member));
}

template <class Root>
auto Share(const ReplySlot<Root>& slot) {
    return slot.Share(slot.Data());
}

/// `limit - used`, computed so that no pair of numbers from the server can overflow.
inline int Remaining(int limit, int used) {
    return static_cast<int>(std::int64_t{limit} - used);
}

inline int ShownGold(int raw) {
    return raw / NetData::moneyMutile;
}

inline int ShownGold(std::string_view raw) {
    return ShownGold(ParseNumber<int>(raw).value_or(0));
}

} // namespace sorrelwick
