// Test main.  On 32-bit Windows the suites run the way a typical Windows
// caller does: x87 precision control at 53 bits, so that double arithmetic
// rounds as it does on the 64-bit Linux build.
#include <gtest/gtest.h>

#if defined(_WIN32) && !defined(_WIN64)
#include <float.h>
#endif

int main(int argc, char** argv) {
#if defined(_WIN32) && !defined(_WIN64)
    _controlfp(_PC_53, _MCW_PC);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
