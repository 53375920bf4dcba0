/*
 * Turns text into a WAV by running espeak-ng as a child process and waiting for it to end.
 * speakToWav gives writeAtomically a callback that points the program at the temporary path. The
 * callback then checks the exit status and the file size, and throws if either is bad.
 */
#include "tools/assetgen/speech.h"

#include "tools/assetgen/atomic_file.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <vector>

extern char** environ;

namespace assetgen {
namespace {

int runQuietly(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    // These pointers borrow from args, which must stay unchanged until the spawn.
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    // The error code is the return value, not errno.
    int err = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0) throw std::runtime_error("cannot run " + args[0] + ": " + std::strerror(err));

    int status = 0;
    // A signal can interrupt the wait, so EINTR tries again.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) throw std::runtime_error("lost track of " + args[0]);
    // A child killed by signal 9 gives 137, as in a shell.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

void speakToWav(std::string_view text, const SpeechVoice& voice,
                const std::filesystem::path& target) {
    writeAtomically(target, [&](const std::filesystem::path& temporary) {
        int rc =
            runQuietly({"espeak-ng", "-v", voice.voice, "-s", std::to_string(voice.wordsPerMinute),
                        "-p", std::to_string(voice.pitch), "-a", std::to_string(voice.amplitude),
                        "-w", temporary.string(), "--", std::string(text)});
        if (rc != 0) throw std::runtime_error("espeak-ng failed with status " + std::to_string(rc));
        std::error_code ec;
        // On error file_size returns a huge value that passes the size test, so ec is needed too.
        if (std::filesystem::file_size(temporary, ec) <= 44 || ec)
            throw std::runtime_error("espeak-ng wrote no audio");
    });
}

} // namespace assetgen
