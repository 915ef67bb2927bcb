#include "kernel/module/FrameworkBoot.h"
#include "kernel/pool/IGameObjectPoolManager.h"
#include "kernel/pool/PoolStrategies.h"
#include "platform/scene/SceneObject.h"
#include "support/RunFixture.h"

namespace sorrelwick::test {
namespace {

class SpawnPools : public RunFixture {
protected:
    const Template m_card = Template::Parse(R"({"children": {"Mark": {"active": false}}})", "Card.prefab");
    SceneObject& m_screen = SceneObject::Create("Screen");
    PoolGroup& m_group = PoolGroups::Current().Create("Group");
};

TEST_F(SpawnPools, UiInstancesWaitHiddenAndComeBack) {
    SpawnPool& pool =
        m_group.CreatePool(m_card, {.strategy = &UIPoolStrategy::Instance(), .preloadCount = 2});
    EXPECT_THROW(m_group.CreatePool(m_card), std::logic_error);
    SceneObject& card = pool.Spawn(&m_screen);
    EXPECT_EQ(card.Path(), "Screen/Card");
    EXPECT_EQ(pool.IdleCount(), 1);

    EXPECT_TRUE(m_group.Despawn(card));
    EXPECT_FALSE(m_group.Despawn(card));
    EXPECT_EQ(card.Path(), "Group/Card/Card");
    EXPECT_FALSE(card.IsActiveSelf());
    EXPECT_EQ(card.FindChild("Mark")->Layer(), 9);

    EXPECT_EQ(m_group.Spawn("Card"), &card);
    EXPECT_TRUE(card.IsActiveSelf());
    EXPECT_EQ(card.FindChild("Mark")->Layer(), 5);
    EXPECT_EQ(m_group.Spawn("Other"), nullptr);
}

TEST_F(SpawnPools, DestroyedInstancesAreForgotten) {
    SpawnPool& pool = m_group.CreatePool(m_card, {.numberInstances = true});
    pool.Spawn().DestroyImmediate();
    SceneObject& second = pool.Spawn();
    EXPECT_EQ(pool.SpawnedCount(), 1);
    pool.DespawnAll();
    second.Destroy();
    Step();
    EXPECT_EQ(pool.Spawn().Name(), "Card003");
}

TEST_F(SpawnPools, APoolOfASceneObjectOutlivesIt) {
    SceneObject& original = m_card.Instantiate();
    m_group.CreatePool(original);
    original.Destroy();
    Step();
    const SceneObject* copy = m_group.Spawn("Card", &m_screen);
    EXPECT_TRUE(copy->IsActiveInHierarchy());
    EXPECT_NE(copy->FindChild("Mark"), nullptr);
}

TEST_F(SpawnPools, AnInstanceMayDestroyItsGroupWhileItIsDespawned) {
    struct Saboteur : Component {
        void OnDisable() override { PoolGroups::Current().Destroy("Group"); }
    };
    const Ref<SceneObject> card = m_group.CreatePool(m_card).Spawn(&m_screen);
    card->AddComponent<Saboteur>();
    m_group.Despawn(*card);
    Step();
    EXPECT_FALSE(card);
    EXPECT_EQ(SceneObject::Find("Group"), nullptr);
}

TEST_F(SpawnPools, TheModuleServesItsDefaultGroupUntilShutdown) {
    auto& pools = FrameworkBoot::GetModule<IGameObjectPoolManager>();
    EXPECT_EQ(pools.Spawn("Card"), nullptr);
    pools.Init(m_screen);
    EXPECT_TRUE(pools.GetWholeGroups().Contains("Screen"));
    pools.CreatePool(m_card);
    const Ref<SceneObject> card = pools.Spawn("Card");
    card->SetParent(nullptr);

    FrameworkBoot::Shutdown();
    Step();
    EXPECT_FALSE(card);
    EXPECT_FALSE(pools.HasPool("Card"));
    EXPECT_FALSE(pools.DestroyPoolGroup("Group"));
    EXPECT_EQ(pools.GetDefaultRootTransform(), &m_screen);
}

} // namespace
} // namespace sorrelwick::test
