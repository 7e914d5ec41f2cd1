// The building rules' result codes: each named after its command and n, -n,
// but for the cancel with nothing running, which shares -2.
#include "server/define/ErrorCodeDefine.h"

#include <gtest/gtest.h>

namespace servertest {
namespace {

namespace E = server::ErrorCodeDefine;

TEST(ServerErrorCodeDefineTest, EachCodeIsMinusItsNumberButTheSecondCancelRefusal) {
    const std::pair<int, int> codes[] = {
        {E::M100001_1, 1},   {E::M100001_4, 4},   {E::M100001_6, 6},   {E::M100001_11, 11},
        {E::M100003_1, 1},   {E::M100003_2, 2},   {E::M100003_3, 2},   {E::M100004_5, 5},
        {E::M100004_7, 7},   {E::M100004_8, 8},   {E::M100005_2, 2},   {E::M100006_1, 1},
        {E::M100006_15, 15}, {E::M100006_26, 26}, {E::M100006_28, 28}, {E::M100011_1, 1},
        {E::M100012_1, 1},
    };
    for (const auto& [code, n] : codes) EXPECT_EQ(code, -n);
}

}  // namespace
}  // namespace servertest
