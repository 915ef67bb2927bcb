#include "resources/gametables/GuideTableConfig.h"

#include "kernel/log/Log.h"
#include "kernel/text/ParseNumber.h"
#include "kernel/text/Split.h"
#include "platform/core/Utf8.h"

namespace sorrelwick {
namespace {

using Texts = GuideTableConfig::Texts;

Texts Entries(std::string_view raw) {
    return raw.empty() ? Texts() : Split(raw, ';');
}

/// The three parts from `first` on.
std::optional<Vector3> ParseVector(const Texts& parts, std::size_t first) {
    if (parts.size() < first + 3)
        return std::nullopt;
    const auto number = [&](std::size_t index) {
        return ParseNumber<float>(utf8::Trim(parts[first + index]));
    };
    const auto x = number(0), y = number(1), z = number(2);
    return x && y && z ? std::optional(Vector3{*x, *y, *z}) : std::nullopt;
}

void ReadDefaultTip(GuideTableConfig& row) {
    if (row.TipDefaultContent_Raw.empty()) {
        row.TipDefaultContentPos = {};
        row.TipDefaultContentTxt.clear();
        return;
    }
    const Texts parts = Split(row.TipDefaultContent_Raw, ',');
    const auto position = ParseVector(parts, 0);
    if (parts.size() != 4 || !position)
        return Log::Error("TipDefaultContent_Raw wrong, should using ','to split and have four values");
    row.TipDefaultContentPos = *position;
    row.TipDefaultContentTxt = parts[3];
}

void ReadCustomTips(GuideTableConfig& row) {
    const Texts entries = Entries(row.TipCustomContent_Raw);
    row.TipCustomObjectName = row.TipCustomContentTxt = Texts(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Texts parts = Split(entries[i], ',');
        if (parts.size() != 2) {
            Log::Error("TipCustomContent_Raw wrong, should using ','to split and have 2 values");
            continue;
        }
        row.TipCustomObjectName[i] = parts[0];
        row.TipCustomContentTxt[i] = parts[1];
    }
}

void ReadHands(GuideTableConfig& row) {
    const Texts entries = Entries(row.TipHandAnimContent_Raw);
    row.TipHandAnimObjectName = row.TipHandAnimTargetName = Texts(entries.size());
    row.TipHandAnimOffset.assign(entries.size(), {});
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Texts parts = Split(entries[i], ',');
        const auto offset = parts.size() > 2 && parts[2].empty() ? Vector3{} : ParseVector(parts, 2);
        if (!offset) {
            Log::Error("TipHandAnimContent_Raw wrong in guide {0}: ->{1}<-", row.Id, entries[i]);
            continue;
        }
        row.TipHandAnimObjectName[i] = parts[0];
        row.TipHandAnimTargetName[i] = parts[1];
        row.TipHandAnimOffset[i] = *offset;
    }
}

} // namespace

void GuideTableConfig::Reset() {
    CustomClickEventToNext = Entries(CustomClickEventToNext_Raw);
    CustomEventReceivedToNext = Entries(CustomEventReceivedToNext_Raw);
    CustomEventSend = Entries(CustomEventSend_Raw);
    GuideObjectName = Entries(GuideObjectName_Raw);
    GuideItemName = Entries(GuideItemName_Raw);
    ReadDefaultTip(*this);
    ReadCustomTips(*this);
    ReadHands(*this);
}

} // namespace sorrelwick
