// The entry point of every test binary. Dates and day changes are local time,
// and the tests are written for the game's zone: the zone is pinned here, so
// a binary run by hand gives what it gives under ctest.
#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>

int main(int argc, char** argv) {
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
