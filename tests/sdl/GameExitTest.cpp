#include "GameProcess.h"
#include "engine/Store/DataFolderLock.h"
#include "engine/Store/KeyValueStore.h"
#include "sdl/RendererChoice.h"
#include "support/Bounded.h"
#include "support/TempDir.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <poll.h>
#include <random>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testsupport::GameProcess;

// Until `file` exists, for up to `patience`.
bool Appears(const fs::path& file, std::chrono::milliseconds patience) {
    for (auto until = Clock::now() + patience; !fs::exists(file); std::this_thread::sleep_for(10ms))
        if (Clock::now() > until)
            return false;
    return true;
}

// Whatever the game started and left behind comes to this process (a subreaper), which reaps it;
// true when nothing is left within `patience`.
bool NothingLeftBehind(std::chrono::milliseconds patience) {
    for (auto until = Clock::now() + patience;;) {
        pid_t got = waitpid(-1, nullptr, WNOHANG);
        if (got < 0 && errno == ECHILD)
            return true;
        if (got == 0 && Clock::now() > until)
            return false;
        if (got == 0)
            std::this_thread::sleep_for(10ms);
    }
}

// No display: SDL would fall back to a driver that draws nowhere.
TEST(GameExit, WithoutADisplayItSaysSoAndExitsBeforeKeepingAnything) {
    for (std::optional<std::string> display :
         {std::optional<std::string>(), std::optional<std::string>(":97")}) {
        SCOPED_TRACE(display.value_or("DISPLAY unset"));
        testsupport::TempDir data;
        GameProcess game(data.Path(), {{"DISPLAY", display},
                                       {"WAYLAND_DISPLAY", std::nullopt},
                                       {"SDL_VIDEODRIVER", std::nullopt},
                                       {"SDL_AUDIODRIVER", "dummy"}});
        EXPECT_EQ(game.ExitCode(30s), 1) << game.Output();
        EXPECT_NE(game.Output().find("Cannot open the window: there is no display to draw on"),
                  std::string::npos)
            << game.Output();
        for (const char* kept : {sdl::keptChoiceFileName, engine::KeyValueStore::fileName, "pictures"})
            EXPECT_FALSE(fs::exists(data.Path() / kept)) << kept;
        engine::DataFolderLock next(data.Path());
        EXPECT_TRUE(next.Held());
    }
}

// A display of the game's own, from Xvfb; none when the machine has no Xvfb.
class VirtualDisplay {
public:
    VirtualDisplay() {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0)
            return;
        server = fork();
        if (server == 0) {
            std::string fd = std::to_string(dup(ends[1])); // not closed at exec: Xvfb writes its number there
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x720x24", "-nolisten",
                   "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ends[1]);
        std::string number;
        pollfd readable{ends[0], POLLIN, 0};
        for (char c; poll(&readable, 1, 10000) > 0 && read(ends[0], &c, 1) == 1 && c != '\n';)
            number += c;
        close(ends[0]);
        if (!number.empty())
            name = ":" + number;
    }
    ~VirtualDisplay() {
        if (server > 0) {
            kill(server, SIGTERM);
            testsupport::WaitForChild(server, "Xvfb");
        }
    }
    std::string name; // empty: none

private:
    pid_t server = -1;
};

// The sanitizer builds report nothing of a whole run: a real window, a quit as a player quits, and
// the exit code says so (a report makes it non-zero).
TEST(GameExit, ARunOnARealDisplayEndsClean) {
    VirtualDisplay display;
    if (display.name.empty())
        GTEST_SKIP() << "no Xvfb";
    testsupport::TempDir data;
    GameProcess game(data.Path(), {{"DISPLAY", display.name},
                                   {"WAYLAND_DISPLAY", std::nullopt},
                                   {"SDL_VIDEODRIVER", std::nullopt},
                                   {"SDL_AUDIODRIVER", "dummy"}});
    ASSERT_TRUE(Appears(data.Path() / engine::KeyValueStore::fileName, 60s)) << game.Output();
    std::this_thread::sleep_for(1s); // its first frames, and the pictures rasterised ahead
    game.Signal(SIGTERM);
    EXPECT_EQ(game.ExitCode(30s), 0) << game.Output();
    EXPECT_EQ(game.Output().find("Sanitizer"), std::string::npos) << game.Output();
}

// A sound output nobody drains: ALSA's file plugin opens a FIFO that nobody reads, and waits there.
struct UndrainedSoundDevice {
    UndrainedSoundDevice() {
        fs::path sink = folder.Path() / "sink", config = folder.Path() / "asound.conf";
        mkfifo(sink.c_str(), 0600);
        std::ofstream(config) << "pcm.!default { type file slave.pcm null file \"" << sink.string()
                              << "\" format raw }\npcm.null { type null }\n";
        environment = {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CONFIG_PATH", config.string()}};
    }
    testsupport::TempDir folder;
    GameProcess::Environment environment;
};

// A sound server that accepts and never answers: its client waits half a minute for a reply.
struct SilentSoundServer {
    SilentSoundServer() {
        fs::path path = folder.Path() / "native";
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        listening = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listening, 8);
        environment = {{"SDL_AUDIODRIVER", "pulseaudio"}, {"PULSE_SERVER", "unix:" + path.string()}};
    }
    ~SilentSoundServer() { close(listening); }
    testsupport::TempDir folder;
    int listening = -1;
    GameProcess::Environment environment;
};

class QuittingWhileTheSoundOpens : public ::testing::Test {
protected:
    static void SetUpTestSuite() { prctl(PR_SET_CHILD_SUBREAPER, 1); }

    // Starts the game with its sound device stuck in its opening and, once its window is open (its
    // store is made just after), closes it as a player would; SDL turns SIGTERM into that quit.
    void ExpectItQuits(GameProcess::Environment sound, std::chrono::milliseconds after = {}) {
        testsupport::TempDir data;
        sound.push_back({"SDL_VIDEODRIVER", "dummy"});
        {
            GameProcess game(data.Path(), sound);
            if (after.count() > 0)
                std::this_thread::sleep_for(after);
            else
                ASSERT_TRUE(Appears(data.Path() / engine::KeyValueStore::fileName, 60s)) << game.Output();
            game.Signal(SIGTERM);
            std::optional<int> ended = game.Ended(10s);
            ASSERT_TRUE(ended) << "still running; " << game.Output();
            // Ended before SDL took the signal over, it simply dies of it.
            EXPECT_TRUE(WIFEXITED(*ended) ? WEXITSTATUS(*ended) == 0 : WTERMSIG(*ended) == SIGTERM)
                << game.Output();
        }
        EXPECT_TRUE(NothingLeftBehind(5s));
        engine::DataFolderLock next(data.Path());
        EXPECT_TRUE(next.Acquired() && next.Held()) << "the next start would be refused";
    }
};

TEST_F(QuittingWhileTheSoundOpens, ADeviceThatNeverOpens) {
    UndrainedSoundDevice device;
    ExpectItQuits(device.environment);
}

TEST_F(QuittingWhileTheSoundOpens, AServerThatNeverAnswers) {
    SilentSoundServer server;
    ExpectItQuits(server.environment);
}

TEST_F(QuittingWhileTheSoundOpens, StartsEndedAtRandomMoments) {
    UndrainedSoundDevice device;
    std::mt19937 random(std::random_device{}());
    for (int start = 0; start < 5; ++start) {
        auto after = std::chrono::milliseconds(std::uniform_int_distribution<int>(1, 1500)(random));
        SCOPED_TRACE("ended after " + std::to_string(after.count()) + " ms");
        ExpectItQuits(device.environment, after);
    }
}

} // namespace
