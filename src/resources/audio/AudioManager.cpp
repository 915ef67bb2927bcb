/*
 * Plays music and sounds by lending each play an audio unit. `Play` takes a free cached unit or
 * makes a new one, and `Update` drives the units and recycles those that have finished. `Init` has
 * to run before the first play, because new units attach their sources to the root it creates.
 */
#include "resources/audio/AudioManager.h"

#include "platform/scene/SceneObject.h"
#include "resources/Assets.h"

namespace sorrelwick {
namespace {

constexpr int DefaultCacheCount = 6;
constexpr int InitCacheCount = 3;
constexpr double PreloadStepSeconds = 0.1;

int PopFront(std::vector<int>& ids) {
    const int id = ids.front();
    ids.erase(ids.begin());
    return id;
}

} // namespace

const AudioManager::Channel AudioManager::OtherSound{AudioUnit::AudioChannel::OtherSound, true, 1};

void AudioManager::Update(float elapseSeconds, float) {
    // Callbacks may add and remove units, so each step looks for the next id afresh.
    const int lastId = m_lastAudioId;
    // New units get higher ids, so this bound leaves those added by a callback for the next
    // update.
    for (auto next = m_units.begin(); next != m_units.end() && next->first <= lastId;) {
        const int id = next->first;
        if (AudioUnit& unit = *next->second; unit.NeedDestory())
            Recycle(unit);
        else
            unit.Update(elapseSeconds);
        next = m_units.upper_bound(id);
    }
}

void AudioManager::Init(SceneObject& root) {
    m_audioRoot = SceneObject::Create("AudioRoot", root.Parent());
    // Without a parent the audio root stands at the top of the scene, so it has to outlive scene
    // changes by itself.
    if (!root.Parent())
        m_audioRoot->SurviveSceneChanges();
    m_maxCacheCount = DefaultCacheCount;
    Routines::Start(*this, PreloadAudioUnit());
}

void AudioManager::SetCacheCount(int count) {
    m_maxCacheCount = std::max(count, 0);
    // Free units go first. With 2 free, 4 in use and a new limit of 3, both free ones are erased
    // and the oldest id in use leaves its list; that unit plays on and is erased when it finishes.
    while (CachedCount() > m_maxCacheCount) {
        if (m_freeCached.empty())
            PopFront(m_usedCached);
        else
            m_units.erase(PopFront(m_freeCached));
    }
}

int AudioManager::PlayBgm(std::string_view soundName, bool isLoop, int eventId, float fadeIn, float fadeOut) {
    // Without music the id is 0, which no unit has, so this does nothing. The old unit may still
    // fade out while the new one loads.
    Stop(m_mainId);
    return m_mainId = Play(m_bgm, soundName, isLoop, eventId, fadeIn, fadeOut);
}

AudioSource* AudioManager::GetAudioSource(int id) const {
    const AudioUnit* unit = Find(id);
    return unit ? unit->GetAudioSource() : nullptr;
}

void AudioManager::PreLoadAudioAsset(const std::string& soundName, PreLoadCallback onLoadComplete) {
    const AssetRequestPtr request = Assets::LoadAssetAsync<AudioClip>(soundName);
    request->completed +=
        [=](AssetRequest& done) { onLoadComplete(soundName, done.Asset<AudioClip>() != nullptr); };
    m_preloaded.emplace(soundName, request);
}

void AudioManager::ReleaseAudioAsset(const std::string& soundName) {
    // Each call takes out one entry, so two pre-loads of a name need two releases. A failed
    // request is dropped without a release.
    if (const auto entry = m_preloaded.extract(soundName); entry && entry.mapped()->Error().empty())
        entry.mapped()->Release();
}

void AudioManager::SetEnable(Channel& channel, bool enable) {
    channel.isEnabled = enable;
    for (const auto& [id, unit] : m_units)
        if (unit->Channel() == channel.id)
            unit->IsEnable(enable);
}

void AudioManager::SetVolume(Channel& channel, float volume) {
    channel.volume = volume;
    for (const auto& [id, unit] : m_units)
        if (unit->Channel() == channel.id)
            unit->SetVolume(volume);
}

int AudioManager::Play(const Channel& channel, std::string_view soundName, bool isLoop, int eventId,
                       float fadeIn, float fadeOut) {
    AudioUnit& unit = RequirOneAudioUnit();
    unit.SetAudio(soundName,
                  {channel.id, channel.isEnabled, channel.volume, isLoop, eventId, fadeIn, fadeOut});
    return unit.Id();
}

AudioUnit* AudioManager::Find(int id) const {
    const auto found = m_units.find(id);
    return found == m_units.end() ? nullptr : found->second.get();
}

AudioUnit& AudioManager::RequirOneAudioUnit() {
    // With 6 cached units all busy, a seventh play gets an uncached one, which `Recycle` erases
    // afterwards.
    if (m_freeCached.empty())
        return AddUnit(CachedCount() < m_maxCacheCount);
    return *Find(m_usedCached.emplace_back(PopFront(m_freeCached)));
}

AudioUnit& AudioManager::AddUnit(bool isCached) {
    auto unit = ReferencePool::Acquire<AudioUnit>();
    unit->InitAudio(m_lastAudioId + 1, *m_audioRoot);
    const int id = ++m_lastAudioId;
    if (isCached)
        m_usedCached.push_back(id);
    return *(m_units[id] = std::move(unit));
}

void AudioManager::Recycle(AudioUnit& unit) {
    const int id = unit.Id();
    // A cached unit keeps its id for later sounds; with a stale `m_mainId` the next `PlayBgm`
    // would stop one of those.
    if (id == m_mainId)
        m_mainId = 0;
    if (std::erase(m_usedCached, id) > 0) {
        unit.ClearResrouces();
        m_freeCached.push_back(id);
    } else {
        m_units.erase(id);
    }
}

Routine AudioManager::PreloadAudioUnit() {
    for (int made = 1; made <= InitCacheCount; ++made) {
        // A fresh unit counts as finished, so the next `Update` moves it to the free list.
        AddUnit(true);
        co_await WaitRealSeconds(PreloadStepSeconds * made);
    }
}

} // namespace sorrelwick
