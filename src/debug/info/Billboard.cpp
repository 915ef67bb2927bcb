/*
 * Shows device facts and memory figures, measured afresh at each draw, and a census that changes
 * only when TakeSample runs. TakeSample collects the objects of the active scene, sorts them so
 * that equal ones become neighbours, and then marks and totals the likely duplicates in one pass.
 * DrawCensus and Summary only format those stored results.
 */
#include "debug/info/Billboard.h"

#include "debug/overlay/Markup.h"
#include "platform/display/Screen.h"
#include "platform/gui/Gui.h"
#include "platform/native/MemoryInfo.h"
#include "platform/native/SystemInfo.h"
#include "platform/scene/SceneGraph.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sorrelwick::debugger {
namespace {

constexpr std::string_view ObjectClass = "SceneObject";
constexpr float TitleWidth = 240;
constexpr float MBSize = 1024 * 1024;
// Limits the rows drawn, not the census: of 1200 objects the 300 largest are listed, while the
// summary counts them all.
constexpr std::size_t ShowSampleCount = 300;

void DrawCells(std::vector<float> widths, std::initializer_list<std::string> texts) {
    Gui& gui = Gui::Current();
    gui.Row(std::move(widths), Gui::LineHeight, [&] {
        for (const std::string& text : texts)
            gui.Label(text);
    });
}

void DrawInfo(std::string title, std::string content) {
    DrawCells({TitleWidth, Gui::Flexible}, {std::move(title), std::move(content)});
}

// The format is applied to each cell separately, so one piece of markup styles the whole row: bold
// for the heading, yellow for a duplicate.
void DrawSampleRow(std::string_view format, std::string_view name, std::string_view type,
                   std::string_view size) {
    DrawCells({Gui::Flexible, TitleWidth, 80},
              {Format(format, name), Format(format, type), Format(format, size)});
}

std::string ConvertResolution(Vector2 size, int refreshRate) {
    return Format("{0} x {1} @ {2}Hz", std::lround(size.x), std::lround(size.y), refreshRate);
}

void DrawDevice() {
    Gui::Current().Label("<b>Device</b>");
    DrawInfo("Name:", SystemInfo::DeviceName());
    DrawInfo("Type:", std::string(SystemInfo::DeviceType));
    DrawInfo("System:", SystemInfo::OperatingSystem());
    DrawInfo("Resolution", ConvertResolution(Screen::Size() * Screen::PixelScale(), Screen::RefreshRate()));
    DrawInfo("DPI", Format("{0:F2}", Screen::Dpi() * Screen::PixelScale()));
}

void DrawProfiler() {
    Gui::Current().Label("<b>Profiler</b>");
    // No profiler is built in: the figures are the allocator's and the system's.
    for (const char* flag : {"Supported:", "Enabled:", "Enable Binary Log:"})
        DrawInfo(flag, "False");

    const MemoryInfo memory = MemoryInfo::Measure();
    // The unused figure is derived: 300 MB mapped with 120 MB resident gives 180.000 MB. Dividing
    // as float keeps the fraction, so 1572864 bytes show as 1.500 MB.
    for (const auto& [title, bytes] : {std::pair{"C++ Used Size:", memory.heapUsed},
                                       {"C++ Heap Size:", memory.heapReserved},
                                       {"Used Heap Size:", memory.residentData},
                                       {"Total Allocated Memory:", memory.resident},
                                       {"Total Reserved Memory:", memory.mapped},
                                       {"Total Unused Reserved Memory:", memory.mapped - memory.resident},
                                       {"Temp Allocator Size:", memory.stack}})
        DrawInfo(title, Format("{0:F3} MB", static_cast<float>(bytes) / MBSize));
}

} // namespace

void Billboard::OnWindowDraw() {
    Gui& gui = Gui::Current();
    gui.ScrollView(m_scrollPosition, 0, [&] {
        gui.Box(&DrawDevice);
        gui.Box(&DrawProfiler);
        gui.Box([this] { DrawCensus(); });
    });
}

void Billboard::TakeSample() {
    m_sampleTime = DateTime::LocalNow();
    m_samples.clear();
    const SceneGraph& graph = SceneGraph::Current();
    for (const SceneObject* root : graph.Roots())
        if (root->SceneName() == graph.ActiveScene())
            Traverse(*root, m_samples);
    // Must come before the loop below, which compares neighbours only.
    std::ranges::sort(m_samples, &SampleComparer);

    m_sampleSize = m_duplicateSampleSize = m_duplicateSampleCount = 0;
    const Sample* previous = nullptr;
    for (Sample& sample : m_samples) {
        m_sampleSize += sample.size;
        // In sorted order the previous sample never comes after this one, so if it does not come
        // before it either, the two agree in size, type and name. Of three equal samples of 500
        // bytes the first stays plain and two are marked, which adds 2 to the count and 1000 to
        // the duplicate size.
        sample.highlight = previous && !SampleComparer(*previous, sample);
        if (sample.highlight) {
            m_duplicateSampleSize += sample.size;
            ++m_duplicateSampleCount;
        }
        previous = &sample;
    }
}

std::string Billboard::GetSizeString(std::int64_t size) {
    if (size < 1024)
        return Format("{0} Bytes", size);
    constexpr const char* Units[] = {"KB", "MB", "GB", "TB"};
    std::size_t unit = 0;
    float amount = static_cast<float>(size) / 1024;
    // Each pass moves up one unit if the size reaches it: 1572864 is at least 1 << 20, so 1536 KB
    // becomes 1.50 MB, and 1 << 30 then ends the loop. The first condition stops at TB, so larger
    // sizes stay in that unit.
    for (; unit + 1 < std::size(Units) && size >= std::int64_t{1} << (20 + 10 * unit); ++unit)
        amount /= 1024;
    return Format("{0:F2} {1}", amount, Units[unit]);
}

// Adds the children before the object itself, to any depth. The order does not matter to
// TakeSample, which sorts afterwards.
void Billboard::Traverse(const SceneObject& obj, std::vector<Sample>& samples) {
    for (const SceneObject* child : obj.Children())
        Traverse(*child, samples);
    samples.push_back({obj.Name(), std::string(ObjectClass), MemoryInfo::SizeOf(obj)});
}

bool Billboard::SampleComparer(const Sample& a, const Sample& b) {
    // The sizes are swapped between the two sides to put the largest first, while type and name
    // ascend. The duplicate test in TakeSample relies on all three being compared.
    return std::tie(b.size, a.type, a.name) < std::tie(a.size, b.type, b.name);
}

void Billboard::DrawCensus() {
    Gui& gui = Gui::Current();
    if (gui.Button(Format("Current {0}s in Hierarchy ", ObjectClass), {.height = 30}))
        TakeSample();
    // Unset until the first sample. A census that found nothing still gets its summary, but no
    // table.
    if (m_sampleTime)
        gui.Label(Summary());
    if (m_samples.empty())
        return;

    DrawSampleRow("<b>{0}</b>", Format("{0} Name", ObjectClass), "Type", "Size");
    for (const Sample& sample : std::span(m_samples).first(std::min(m_samples.size(), ShowSampleCount)))
        DrawSampleRow(sample.highlight ? "<color=yellow>{0}</color>" : "{0}", sample.name, sample.type,
                      GetSizeString(sample.size));
}

// Needs m_sampleTime to be set, which DrawCensus checks. Both texts share one argument list, and
// the shorter one leaves the last two unused.
std::string Billboard::Summary() const {
    const DateTime& at = *m_sampleTime;
    const std::string time = Format("{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2}:{5:D2}", at.year, at.month, at.day,
                                    at.hour, at.minute, at.second);
    return Format(m_duplicateSampleCount == 0
                      ? "<b>{0} {1}s ({2}) obtained at {3}.</b>"
                      : "<b>{0} {1}s ({2}) obtained at {3}, while {4} {1}s ({5}) might be duplicated.</b>",
                  m_samples.size(), ObjectClass, GetSizeString(m_sampleSize), time, m_duplicateSampleCount,
                  GetSizeString(m_duplicateSampleSize));
}

} // namespace sorrelwick::debugger
