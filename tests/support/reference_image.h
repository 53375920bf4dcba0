#pragma once
// Screenshots compared with the committed pictures in tests/reference/<name>.png.
//
// The comparison works on 4 x 4 pixel blocks: a crowd or a mown stripe shifted by a
// sub-pixel (another Mesa, a rounding change) moves single pixels a lot but leaves the
// block averages alone, while a missing object, a wrong colour or a moved camera changes
// whole blocks. A failure keeps the new picture in <temp>/boundary-render/<name>.png.
//
// With BOUNDARY_UPDATE_REFERENCE=1 the screenshot replaces the reference instead (see
// scripts/refresh-reference-images) and the test is skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace testing_support {

// On one machine the pictures come out the same to the pixel. The defaults let another
// Mesa shade every pixel a few levels differently (the mean) while a fielder's kit a
// shade off, a missing figure or ball, or a camera moved by a tenth of a pixel still
// fails (one block). Objects a pixel thin (stumps at 480 x 320) need a probe test.
struct ReferenceTolerance {
    double meanBlock = 1.0;   // the average block difference, 0..255
    double worstBlock = 24.0; // any one block's largest channel difference, 0..255
};

struct ImageDifference {
    double meanBlock = 0.0;
    double worstBlock = 0.0;
    int worstX = 0, worstY = 0; // the worst block's top-left pixel
};

// True when this run rewrites the references rather than checking them.
bool updatingReferences();

// The block difference of two pictures of the same size; false (and `error`) when one
// does not load or the sizes differ.
bool compareImages(const std::filesystem::path& actual, const std::filesystem::path& expected,
                   ImageDifference& difference, std::string& error);

// Both pictures load and show exactly the same pixels (their PNG bytes may differ).
bool samePixels(const std::filesystem::path& a, const std::filesystem::path& b);

// Checks `screenshot` against tests/reference/<name>.png, or rewrites the reference when
// updatingReferences(); call GTEST_SKIP() after it in that case.
::testing::AssertionResult matchesReference(const std::filesystem::path& screenshot,
                                            const std::string& name,
                                            ReferenceTolerance tolerance = {});

} // namespace testing_support
