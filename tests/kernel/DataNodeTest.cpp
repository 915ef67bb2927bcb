/*
 * Stores values in a tree of named nodes and checks how paths find them, how subtrees are removed
 * and reused, and how variables guard their types. The node tests go through the manager that the
 * framework provides, and an optional start node makes a path relative. The last test uses
 * variables alone, without the tree.
 */
#include "kernel/datanode/IDataNodeManager.h"
#include "kernel/datanode/Variables.h"
#include "support/kernel/KernelFixture.h"

#include <gmock/gmock.h>

namespace sorrelwick::test {
namespace {

struct DataNodes : KernelFixture {
    static IDataNodeManager& Nodes() { return FrameworkBoot::GetModule<IDataNodeManager>(); }
};

TEST_F(DataNodes, AreAddressedWithAnySeparators) {
    Nodes().SetData<VarString>("App/User", "abc");
    // Dots and both slashes separate names, and empty parts are skipped, so the last path still
    // means App, then User.
    for (const char* path : {"App.User", "App\\User", "/App..User/"})
        EXPECT_EQ(Nodes().GetData<VarString>(path)->Value(), "abc") << path;

    DataNode* app = Nodes().GetNode("App");
    EXPECT_EQ(Nodes().GetNode("User", app)->ToString(), "<Root>.App.User: [VarString] abc");
    EXPECT_EQ(app->ToDataString(), "<Null>");
    // A node without data yields null, but asking for the data of a node that does not exist
    // throws, as the check of 'Age' shows.
    EXPECT_FALSE(Nodes().GetData("App"));
    EXPECT_EQ(Nodes().GetNode(""), &Nodes().Root());
    EXPECT_EQ(Nodes().GetNode("App.Other.Deeper"), nullptr);

    EXPECT_THROW(Nodes().GetData<VarBool>("App.User"), std::bad_cast);
    EXPECT_EQ(ErrorOf([&] { Nodes().GetData("Age", app); }),
              "Data node is not exist, path 'Age', node '<Root>.App'.");
    // A child is a single level, so a name with a separator in it is refused rather than split.
    EXPECT_EQ(ErrorOf([&] { app->GetOrAddChild("a.b"); }), "Name is invalid.");
}

TEST_F(DataNodes, LeaveWithTheirSubtreeAndComeBackClean) {
    Nodes().SetData<VarBool>("App.Flags.First", true);
    Nodes().SetData<VarInt>("Other", 1);
    // An empty path means the root, which cannot be removed; a missing path is ignored as well.
    Nodes().RemoveNode("");
    Nodes().RemoveNode("App.Missing");
    EXPECT_EQ(Nodes().Root().ChildCount(), 2);

    // With a start node the empty path means that node, so App goes with everything below it: App,
    // Flags and First make the three pooled nodes.
    Nodes().RemoveNode("", Nodes().GetNode("App"));
    EXPECT_EQ(ReferencePool::GetAllReferencePoolInfos().at(0).unusedReferenceCount, 3);
    // A node taken from the pool must show neither the data nor the children of its former use.
    EXPECT_EQ(Nodes().GetOrAddNode("New").ToString(), "<Root>.New: <Null>");
    EXPECT_EQ(Nodes().Root().GetChild(0)->Name(), "Other");

    Nodes().Clear();
    EXPECT_EQ(Nodes().Root().ToString(), "<Root>: <Null>");
    EXPECT_EQ(Nodes().Root().ChildCount(), 0);
}

TEST_F(DataNodes, VariablesTakeOnlyTheirOwnType) {
    VarBool flag = true;
    EXPECT_EQ(flag.ToString(), "True");
    EXPECT_THROW(flag.SetValue(1), std::bad_any_cast);
    // An empty value is refused here, while VarGameObject below accepts one and becomes null.
    EXPECT_THROW(flag.SetValue({}), std::bad_any_cast);
    flag.Reset();
    EXPECT_FALSE(flag);

    VarGameObject object(SceneObject::Create("Coin"));
    EXPECT_EQ(object.ToString(), "Coin");
    object.SetValue({});
    EXPECT_EQ(object.ToString(), "<Null>");

    VarObject anything;
    anything.SetValue(Vector2{1, 2.5f});
    EXPECT_EQ(VarVector2(std::any_cast<Vector2>(anything.GetValue())).ToString(), "(1, 2.5)");
}

} // namespace
} // namespace sorrelwick::test
