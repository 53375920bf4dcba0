// The game binary as a player or a tool starts it.
#include "platform/render/texture.h"
#include "tests/support/run_binary.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <set>

namespace {

using testing_support::readFile;
using testing_support::runBoundary;
using testing_support::TempDir;
using testing_support::writeFile;

// Each row is a separate start of the binary, so one refused flag cannot hide another. The runs
// share the same two checks: the status, and how many lines were printed.
TEST(CommandLine, BadFlagsAndValuesExitWithStatusTwoAndOneLine) {
    // The viewer's rows: --at needs --pose, the flags need a match scene, the camera must
    // exist. --autoplay takes a level and settings the set-up offers.
    const std::vector<std::vector<std::string>> bad = {
        {"--no-such-flag"},
        {"--autoplay", "--headless", "--frames", "5"},
        {"--autoplay"},
        {"--autoplay", "3"},
        {"--autoplay", "1,overs=7"},
        {"--autoplay", "1,control=mouse"},
        {"--autoplay", "1,speed=9"},
        {"--frames", "ten"},
        {"--frames"},
        {"--seed", "-3"},
        {"--size", "100"},
        {"--frames", "0"},
        {"--scene", "nowhere", "--headless"},
        {"--ground", "3"},
        {"--ground"},
        {"--at", "0.5"},
        {"--pose", "HOOK", "--at", "soon"},
        {"--view", "FrontViewPose"},
        {"--view", "NoSuchCamera", "--scene", "InGame", "--headless"},
    };
    for (const auto& args : bad) {
        const auto r = runBoundary(args);
        EXPECT_EQ(r.exitCode, 2) << args[0] << ": " << r.output;
        // Exactly one newline: a second log line or a usage text after the message fails the row,
        // and so does a message with no line end.
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
    }
    // A missing clip is named by the loader's own line too: exit 2, the name in the output.
    const auto noClip = runBoundary({"--pose", "NoSuchClip", "--scene", "InGame", "--headless"});
    // The number of lines is not checked here, because the loader prints a line of its own beside
    // the refusal.
    EXPECT_EQ(noClip.exitCode, 2) << noClip.output;
    EXPECT_NE(noClip.output.find("NoSuchClip"), std::string::npos) << noClip.output;
    const auto help = runBoundary({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--state-log"), std::string::npos);
    EXPECT_NE(help.output.find("--autoplay"), std::string::npos);
}

// Every row gives one option a path of the wrong kind: missing, a file where a folder belongs, a
// folder where a file belongs, or something that is not a regular file. The run must name it in
// one line and leave the disk as it was.
TEST(CommandLine, PathsThatCannotWorkEndTheRunAtOnceWithStatusTwo) {
    TempDir dir;
    writeFile(dir / "file", "not a folder\n");
    std::filesystem::create_directories(dir / "empty");
    const std::string file = (dir / "file").string(), folder = (dir / "empty").string();
    const std::string pipe = (dir / "pipe").string(), link = (dir / "link").string();
    // Without the pipe its row would name a path that does not exist yet, which is a fine place
    // for a picture, so the test stops here if it cannot be made.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // The link points at a regular file, so its row passes only if the link itself is looked at
    // and not its target.
    std::filesystem::create_symlink(dir / "file", link);
    struct Case {
        std::vector<std::string> args;
        std::string named; // what the one line must name
    };
    // The line break in "two\nlines" must come out as "?", or the message would fill two lines.
    // "--data-dir" followed by "--headless" must count as a missing value, not as a folder of that
    // name.
    const std::vector<Case> cases = {
        {{"--assets", (dir / "missing").string()}, "missing"},
        {{"--assets", file}, "--assets"},
        {{"--assets", folder}, "FontSkin"}, // a folder, but not the generated one
        {{"--script", folder}, folder},
        {{"--script", (dir / "two\nlines").string()}, "two?lines"},
        {{"--data-dir", file}, "--data-dir"},
        {{"--data-dir", file + "/below"}, file},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--state-log", folder}, "--state-log"},
        {{"--state-log", (dir / "missing" / "log.jsonl").string()}, "state log"},
        {{"--screenshot", folder}, "--screenshot"},
        {{"--screenshot", file + "/shot.png"}, file},
        // The picture is renamed into place: never over a pipe (or device) or a link.
        {{"--screenshot", pipe}, "not a regular file"},
        {{"--screenshot", link}, "not a regular file"},
    };
    // Only the path is built here. The test never creates the folder, so finding it after the loop
    // would mean that a refused run had got as far as its settings.
    const std::string data = (dir / "data").string();
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--headless", "--fast",     "--frames",
                                         "5",          "--data-dir", data};
        // The row's options go last, so a "--data-dir" row gives that option twice and the
        // complaint must be about the second value. The five frames end a run that is accepted by
        // mistake.
        args.insert(args.end(), c.args.begin(), c.args.end());
        const auto r = runBoundary(args);
        EXPECT_EQ(r.exitCode, 2) << c.args[1] << ": " << r.output;
        EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << r.output;
        EXPECT_NE(r.output.find(c.named), std::string::npos) << r.output;
    }
    // Refused before the game started: the settings folder was never made.
    EXPECT_FALSE(std::filesystem::exists(dir / "data"));
    // A rename replaces the name itself, so a picture moved into place would have left a regular
    // file where the pipe or the link was.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    EXPECT_TRUE(std::filesystem::is_symlink(link));

    // A picture's folders are made for it, and the generated assets named outright work.
    const auto fine =
        runBoundary({"--headless", "--fast", "--frames", "5", "--data-dir", data, "--assets",
                     BOUNDARY_TEST_ASSETS, "--screenshot", (dir / "new" / "shot.png").string()});
    EXPECT_EQ(fine.exitCode, 0) << fine.output;
    EXPECT_TRUE(std::filesystem::exists(dir / "new" / "shot.png"));
}

TEST(CommandLine, AScreenshotThatCannotBeWrittenFailsTheRun) {
    // /proc/self is a folder no file can be made in, even by root.
    TempDir dir;
    const auto r =
        runBoundary({"--headless", "--fast", "--frames", "5", "--data-dir", (dir / "data").string(),
                     "--screenshot", "/proc/self/no-such-picture.png"});
    // Status 1 is for a run that started and then failed to write its picture; paths refused
    // before the start give 2.
    EXPECT_EQ(r.exitCode, 1) << r.output;
    EXPECT_NE(r.output.find("no-such-picture.png"), std::string::npos) << r.output;

    // A script's picture is not renamed over a named pipe either; the run says it failed.
    const std::string pipe = (dir / "pipe").string();
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // There is no "--frames" in this run: the script takes the picture at 0.1 and its own "quit"
    // at 0.2 ends it.
    writeFile(dir / "shot.txt", "0.1 screenshot " + pipe + "\n0.2 quit\n");
    const auto scripted =
        runBoundary({"--headless", "--fast", "--data-dir", (dir / "data").string(), "--script",
                     (dir / "shot.txt").string()});
    EXPECT_EQ(scripted.exitCode, 1) << scripted.output;
    EXPECT_NE(scripted.output.find("not a regular file"), std::string::npos) << scripted.output;
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST(CommandLine, MalformedScriptNamesItsLineAndExitsTwo) {
    TempDir dir;
    writeFile(dir / "bad.txt", "# fine\n0.5 tap 10 10\n1.0 tap ten 10\n");
    const auto r = runBoundary({"--headless", "--script", (dir / "bad.txt").string()});
    EXPECT_EQ(r.exitCode, 2);
    // Comment lines count too: the bad "ten" is in the second command but on the third line of the
    // file, so a reader that numbered commands only would say 2.
    EXPECT_NE(r.output.find("line 3"), std::string::npos) << r.output;
}

TEST(CommandLine, HeadlessScreenshotIsWrittenAndIsNotOneColour) {
    TempDir dir;
    const auto shot = dir / "out.png";
    const auto r = runBoundary({"--headless", "--fast", "--frames", "60", "--data-dir",
                                (dir / "data").string(), "--screenshot", shot.string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    auto image = engine::Texture::load(shot);
    // The checks below dereference the image, so a failed load has to end the test here.
    ASSERT_TRUE(image) << "no PNG written";
    EXPECT_EQ(image->width(), 960);
    EXPECT_EQ(image->height(), 640);
    std::set<std::uint32_t> colours;
    const auto& px = image->pixels();
    // Four bytes make a pixel, so the step of 4 * 97 reads every 97th one, about 6,300 of the
    // 614,400 in a 960 x 640 picture. As 960 is no multiple of 97, the samples fall in different
    // columns from row to row. The fourth byte is left out of the colour, and the loop stops at 16
    // colours, already more than the check needs.
    for (std::size_t i = 0; i + 3 < px.size() && colours.size() < 16; i += 4 * 97)
        colours.insert(px[i] | px[i + 1] << 8 | px[i + 2] << 16);
    EXPECT_GT(colours.size(), 8u) << "the frame is (nearly) a single colour";
}

TEST(CommandLine, GarbageSettingsFileIsMovedAsideAndTheRunStillSucceeds) {
    TempDir dir;
    std::filesystem::create_directories(dir / "data");
    writeFile(dir / "data" / "settings.db", "this is not a database at all, just words\n");
    const auto r = runBoundary(
        {"--headless", "--fast", "--frames", "5", "--data-dir", (dir / "data").string()});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
        if (entry.path().filename().string().starts_with("settings.db.corrupt-")) {
            ++moved;
            // The bytes must be unchanged: the unreadable file is kept for its owner, not emptied
            // or rewritten.
            EXPECT_EQ(readFile(entry.path()), "this is not a database at all, just words\n");
        }
    // None would mean the file was deleted or overwritten in place, two that one run set it aside
    // twice.
    EXPECT_EQ(moved, 1) << r.output;
    EXPECT_NE(r.output.find("settings.db"), std::string::npos) << "no log line about it";
}

TEST(CommandLine, SameSeedAndScriptGiveTheSameStateLog) {
    TempDir dir;
    writeFile(dir / "play.txt",
              "0.5 tap 480 420\n1.0 tap 480 420\n1.5 swipe 100 100 800 500 0.3\n2.5 quit\n");
    // Both runs use the same data folder, so the second starts with whatever the first stored
    // there and must still log the same. Only the log's name differs.
    auto run = [&](const std::string& log) {
        const auto r = runBoundary(
            {"--headless", "--fast", "--seed", "9", "--data-dir", (dir / "data").string(),
             "--script", (dir / "play.txt").string(), "--state-log", (dir / log).string()});
        // EXPECT and not ASSERT: a fatal check returns without a value, which does not compile in
        // a lambda that returns a string.
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return readFile(dir / log);
    };
    const std::string first = run("a.jsonl");
    const std::string second = run("b.jsonl");
    // Two empty logs would compare equal, so the first must be shown to hold something.
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

} // namespace
