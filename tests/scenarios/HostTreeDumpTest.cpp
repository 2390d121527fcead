/*
 * Checks how a scene tree is turned into JSON, using small trees built in memory. Two node classes
 * declared here supply names and optional fields that a plain node lacks. Each test links nodes by
 * hand, dumps from a chosen root and compares keys, order or geometry. Nodes come from create
 * functions that return autoreleased objects, so the tests do not delete them.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "TreeDump.h"
#include "engine/scene/Node.h"
#include "engine/scene/NodeDescription.h"
#include "support/HeadlessFixture.h"

using desktop::classNameOf;
using desktop::describeTree;
using json = nlohmann::ordered_json;

namespace outpost_test {
namespace screens {
// A button-like node in a nested namespace that fills some of the optional keys.
class PressPad : public engine::Node {
public:
    static PressPad* create() { return engine::autoreleased(new PressPad); }
    void describe(engine::NodeDescription& description) const override
    {
        // The base class fills in its part first, so the values set below are not overwritten by
        // it.
        Node::describe(description);
        description.selector = "onPadEvent";
        description.enabled = false;
        description.text = "按下";
    }
};
}   // namespace screens

// Exists to give a class name with a template argument that itself contains a namespace.
template <class T>
class Holder : public engine::Node {
public:
    static Holder* create() { return engine::autoreleased(new Holder); }
};
}   // namespace outpost_test

namespace {

using HostTreeDump = HeadlessFixture;

// The tag identifies a node in the dump, where nodes of the same class would otherwise look alike.
engine::Node* plain(int tag)
{
    engine::Node* node = engine::Node::create();
    node->setTag(tag);
    return node;
}

TEST_F(HostTreeDump, ClassNamesLoseTheirNamespaceButKeepTemplateArguments)
{
    EXPECT_EQ(classNameOf(*engine::Node::create()), "Node");
    EXPECT_EQ(classNameOf(*outpost_test::screens::PressPad::create()), "PressPad");
    // Only the namespace in front of the class is removed. Cutting at the last :: would leave
    // "Node>", because the argument contains one too.
    EXPECT_EQ(classNameOf(*outpost_test::Holder<engine::Node>::create()), "Holder<engine::Node>");
    // The dynamic type is named, not the type of the reference.
    engine::Node& asNode = *outpost_test::screens::PressPad::create();
    EXPECT_EQ(classNameOf(asNode), "PressPad");
}

TEST_F(HostTreeDump, ChildrenComeInDrawingOrder)
{
    engine::Node* root = plain(0);
    root->addChild(plain(1), 1);
    root->addChild(plain(2), -1);
    root->addChild(plain(3), 1);
    root->addChild(plain(4), 0);
    const json tree = describeTree(*root);
    std::vector<int> tags;
    for (const auto& child : tree["children"]) tags.push_back(child["tag"]);
    // Sorted by z the order is -1, 0, 1, 1. Tags 1 and 3 share z 1 and keep the order in which
    // they were added.
    EXPECT_EQ(tags, (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(HostTreeDump, BoxesAreInDesignSpaceAndVisibilityCountsEveryAncestor)
{
    engine::Node* outer = plain(0);
    engine::Node* parent = plain(1);
    parent->setPosition(100, 50);
    parent->setScale(2);
    engine::Node* child = plain(2);
    child->setContentSize({10, 10});
    child->setPosition(5.1f, 5);
    parent->addChild(child);
    outer->addChild(parent);

    const auto tree = describeTree(*parent);
    const auto& dumped = tree["children"][0];
    EXPECT_EQ(dumped["pos"], json::array({5.1, 5.0}));   // rounded, without float noise
    // The parent's position and scale are applied: 100 + 2 * 5.1 = 110.2 and 50 + 2 * 5 = 60, with
    // sides of 2 * 10 = 20. The position above stays relative to the parent.
    EXPECT_EQ(dumped["box"], json::array({110.2, 60.0, 20.0, 20.0}));
    EXPECT_TRUE(dumped["visible"]);

    outer->setVisible(false);   // above the dumped subtree, still hides it
    const auto hidden = describeTree(*parent);
    EXPECT_FALSE(hidden["visible"]);
    EXPECT_FALSE(hidden["children"][0]["visible"]);
    // The outer node is shown again so that the next check depends on the parent's flag alone.
    outer->setVisible(true);
    parent->setVisible(false);
    EXPECT_FALSE(describeTree(*parent)["children"][0]["visible"]);
    EXPECT_TRUE(child->isVisible());   // the child's own flag is untouched
}

TEST_F(HostTreeDump, OptionalKeysAppearOnlyWhereTheyApply)
{
    engine::Node* root = plain(5);
    auto* pad = outpost_test::screens::PressPad::create();
    pad->setMemberName("pStartButton");
    pad->setOpacity(128);
    root->addChild(pad, 3);

    const auto tree = describeTree(*root);
    for (const std::string key : {"member", "selector", "enabled", "texture", "frame", "text"}) EXPECT_FALSE(tree.contains(key)) << key;
    const auto& dumped = tree["children"][0];
    EXPECT_EQ(dumped["class"], "PressPad");
    EXPECT_EQ(dumped["member"], "pStartButton");
    EXPECT_EQ(dumped["selector"], "onPadEvent");
    EXPECT_EQ(dumped["enabled"], false);
    EXPECT_EQ(dumped["text"], "按下");
    EXPECT_EQ(dumped["z"], 3);
    EXPECT_EQ(dumped["opacity"], 128);
    EXPECT_FALSE(dumped.contains("texture"));
    // A leaf still carries an empty array, so code that walks the dump can loop over children
    // without testing for the key.
    EXPECT_TRUE(dumped["children"].is_array());
}

TEST_F(HostTreeDump, AnUnwritableFileIsALoggedFailure)
{
    EXPECT_FALSE(desktop::writeTreeDump(*plain(0), "/no/such/dir/tree.json"));
    EXPECT_TRUE(logged("/no/such/dir/tree.json"));
}

}   // namespace
