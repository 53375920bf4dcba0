/*
 * Loads two pictures, averages each over small blocks and judges the averages, so single pixels
 * can move without failing a test. matchesReference is the entry point: it either rewrites the
 * stored picture or calls compareImages and holds the result against both tolerances.
 * compareImages fills an ImageDifference only once both files have loaded at equal sizes. On a
 * mismatch the new picture is copied to the temp folder and its path goes into the failure
 * message.
 */
#include "tests/support/reference_image.h"

#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace testing_support {
namespace fs = std::filesystem;

namespace {
constexpr int kBlock = 4;

fs::path referencePath(const std::string& name) {
    return fs::path(BOUNDARY_SOURCE_DIR) / "tests/reference" / (name + ".png");
}

// Per-block RGB averages, blocks in rows from the top; partial edge blocks average what
// they cover.
std::vector<double> blockMeans(const engine::Texture& image, int& blocksX, int& blocksY) {
    // Rounds up so a partial block at the right or bottom edge still counts: a width of 10 gives
    // (10 + 3) / 4 = 3 blocks, the last one 2 pixels wide.
    blocksX = (image.width() + kBlock - 1) / kBlock;
    blocksY = (image.height() + kBlock - 1) / kBlock;
    std::vector<double> sums(static_cast<std::size_t>(blocksX * blocksY * 3), 0.0);
    std::vector<int> counts(static_cast<std::size_t>(blocksX * blocksY), 0);
    const auto& px = image.pixels();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // With 3 blocks across, pixel (9, 5) falls in block (5 / 4) * 3 + 9 / 4 = 5.
            const std::size_t b = static_cast<std::size_t>((y / kBlock) * blocksX + x / kBlock);
            // Pixels are four bytes each; the loop below reads the first three and leaves alpha
            // out of the comparison.
            const std::size_t p = static_cast<std::size_t>((y * image.width() + x) * 4);
            for (int c = 0; c < 3; ++c)
                sums[b * 3 + c] += px[p + c];
            ++counts[b];
        }
    for (std::size_t b = 0; b < counts.size(); ++b)
        for (int c = 0; c < 3; ++c)
            sums[b * 3 + c] /= std::max(1, counts[b]);
    return sums;
}
} // namespace

bool samePixels(const fs::path& a, const fs::path& b) {
    const auto x = engine::Texture::load(a);
    const auto y = engine::Texture::load(b);
    // The load checks come first because the later terms dereference both. A missing reference
    // therefore counts as different, which lets an update run create it.
    return x && y && x->width() == y->width() && x->height() == y->height() &&
           x->pixels() == y->pixels();
}

bool updatingReferences() {
    const char* update = std::getenv("BOUNDARY_UPDATE_REFERENCE");
    return update && std::string(update) == "1";
}

bool compareImages(const fs::path& actual, const fs::path& expected, ImageDifference& difference,
                   std::string& error) {
    const auto a = engine::Texture::load(actual);
    const auto b = engine::Texture::load(expected);
    if (!a || !b) {
        error = "cannot read " + (!a ? actual : expected).string();
        return false;
    }
    // Equal sizes mean equal block grids, so the two mean lists below can be walked with one index
    // and bx and by hold for both.
    if (a->width() != b->width() || a->height() != b->height()) {
        std::ostringstream s;
        s << "size " << a->width() << "x" << a->height() << " differs from the reference's "
          << b->width() << "x" << b->height();
        error = s.str();
        return false;
    }
    int bx = 0, by = 0;
    const std::vector<double> ma = blockMeans(*a, bx, by);
    const std::vector<double> mb = blockMeans(*b, bx, by);
    difference = {};
    double total = 0.0;
    for (std::size_t i = 0; i < ma.size(); i += 3) {
        double worstChannel = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double d = std::abs(ma[i + c] - mb[i + c]);
            total += d;
            worstChannel = std::max(worstChannel, d);
        }
        // The strict comparison keeps the first of several equally bad blocks, in row order.
        if (worstChannel > difference.worstBlock) {
            difference.worstBlock = worstChannel;
            // In a picture 480 wide, bx is 120, so block 250 is column 10, row 2, and is reported
            // as pixel (40, 8).
            const int block = static_cast<int>(i / 3);
            difference.worstX = (block % bx) * kBlock;
            difference.worstY = (block / bx) * kBlock;
        }
    }
    difference.meanBlock = total / static_cast<double>(ma.size());
    return true;
}

::testing::AssertionResult matchesReference(const fs::path& screenshot, const std::string& name,
                                            ReferenceTolerance tolerance) {
    const fs::path reference = referencePath(name);
    std::error_code ec;
    if (updatingReferences()) {
        // The PNG encoder's bytes can vary from run to run for the same pixels; keep the
        // committed file unless what it shows changed.
        if (samePixels(screenshot, reference))
            return ::testing::AssertionSuccess() << reference << " is unchanged";
        fs::create_directories(reference.parent_path(), ec);
        // A folder that could not be created shows up here as a failed copy, so ec is read only
        // once.
        if (!fs::copy_file(screenshot, reference, fs::copy_options::overwrite_existing, ec))
            return ::testing::AssertionFailure()
                   << "cannot write " << reference << ": " << ec.message();
        return ::testing::AssertionSuccess() << "rewrote " << reference;
    }
    const fs::path kept = fs::temp_directory_path() / "boundary-render" / (name + ".png");
    // Runs only while a failure message is being built, so passing tests leave no copy. Copy
    // errors stay in ec and don't hide the real failure.
    auto keep = [&] {
        fs::create_directories(kept.parent_path(), ec);
        fs::copy_file(screenshot, kept, fs::copy_options::overwrite_existing, ec);
        return kept.string();
    };
    if (!fs::exists(reference))
        return ::testing::AssertionFailure()
               << "no reference " << reference
               << "; run scripts/refresh-reference-images (new picture: " << keep() << ")";
    ImageDifference d;
    std::string error;
    if (!compareImages(screenshot, reference, d, error))
        return ::testing::AssertionFailure() << error << " (new picture: " << keep() << ")";
    // Either limit fails alone. At 480 x 320 there are 9600 blocks, so one block off by 60 in all
    // channels adds just 180 / 28800 = 0.00625 to the mean; only the worst-block limit notices it.
    if (d.meanBlock > tolerance.meanBlock || d.worstBlock > tolerance.worstBlock)
        return ::testing::AssertionFailure()
               << name << " differs from its reference: mean block difference " << d.meanBlock
               << " (tolerance " << tolerance.meanBlock << "), worst block " << d.worstBlock
               << " at pixel (" << d.worstX << ", " << d.worstY << ") from the top left (tolerance "
               << tolerance.worstBlock << "). New picture: " << keep()
               << ". If the change is intended, run scripts/refresh-reference-images and review "
                  "it.";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
