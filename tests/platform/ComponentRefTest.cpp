/*
 * Checks that ref<T>() returns the component itself when T is its own class or a base, and that an
 * unrelated T ends the process when reference checks are compiled in.
 */
#include <gtest/gtest.h>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "support/TestEngine.h"

namespace {

struct Base : zb::Component {};
struct Left : Base {};
struct Right : Base {};

class ComponentRefTest : public zbtest::EngineTest {};

}  // namespace

TEST_F(ComponentRefTest, AReferenceOfItsOwnClassOrABaseIsTheComponentItself) {
    auto obj = zb::GameObject::create("Holder");
    Left& left = obj->addComponent<Left>();
    EXPECT_EQ(left.ref<Left>().get(), &left);
    EXPECT_EQ(left.ref<Base>().get(), &left);
    EXPECT_EQ(left.ref().get(), &left);
}

TEST_F(ComponentRefTest, AReferenceOfAnotherClassStopsACheckedBuild) {
    if (!ZB_CHECK_REFS) GTEST_SKIP() << "compiled out of this build";
    auto obj = zb::GameObject::create("Holder");
    Left& left = obj->addComponent<Left>();
    // Left and Right share only Base; the death test matches "is not a" against the dying
    // process's error output.
    EXPECT_DEATH((void)left.ref<Right>(), "is not a");
}
