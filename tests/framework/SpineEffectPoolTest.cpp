/*
 * Takes the same effect twice from the pool and checks that both instances use one parsed data
 * object, while each request still writes its own log line.
 */
#include "component/SpineEffectPool.h"

#include <gtest/gtest.h>

#include "SpineFixture.h"

namespace {

class SpineEffectPoolTest : public frameworktest::SpineFixture {};

TEST_F(SpineEffectPoolTest, TheEffectPoolLogsEachRequestAndSharesTheParsedData) {
    log.clear();
    auto a = spineEffects->getSpineEffect("test_burst");
    auto b = spineEffects->getSpineEffect("test_burst");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(&a->getData(), &b->getData());
    EXPECT_EQ(log.count("SpineEffect getSpineEffect  name=test_burst "), 2u);
}

}  // namespace
