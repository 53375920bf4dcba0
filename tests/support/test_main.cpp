#include <gtest/gtest.h>

#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
// The software GL driver and SDL unload libraries when the last window closes; what they
// kept for the process is then reported by the leak check from an "unknown module", which
// no suppression can name. In sanitizer builds the test process never unloads a library,
// so those allocations keep their library's name and the suppressions apply.
extern "C" int dlclose(void*) {
    return 0;
}
#endif

int main(int argc, char** argv) {
    // Every test runs headless: no X server, no sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
