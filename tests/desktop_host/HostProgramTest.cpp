#include "ChildProcess.h"

#include "base/Color.h"
#include "sdl/SdlImage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <set>

using namespace engine;
using namespace std::chrono_literals;

namespace {

const Color4B kBox(200, 160, 60, 255);

bool near(const Color4B& a, const Color4B& b, int tolerance = 3)
{
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// The pixels of the rectangle [left, right) x [top, bottom) that the test accepts.
template <class Accept> int pixelsIn(const SdlImage& shot, int left, int right, int top, int bottom, Accept accept)
{
    int n = 0;
    for (int x = left; x < right; ++x)
        for (int y = top; y < bottom; ++y)
            n += accept(shot.pixel(x, y)) ? 1 : 0;
    return n;
}

// The battle slots whose card shows a face 50 points above the slot's holder (slots at 20, 50,
// 80 % across and 19, 38, 62, 81 % up).
int cardFaces(const SdlImage& shot)
{
    const Color4B face(235, 200, 160, 255);
    int faces = 0;
    for (float x : {0.2f, 0.5f, 0.8f})
        for (float y : {0.19f, 0.38f, 0.62f, 0.81f})
        {
            const int column = static_cast<int>(x * 640.f);
            const int row = 1136 - static_cast<int>(y * 1136.f) - 50;
            faces += near(shot.pixel(column, row), face, 12) ? 1 : 0;
        }
    return faces;
}

// The largest difference of any channel from the band's first pixel, every third pixel of the
// band [x0, x1) x [y0, y1): 0 where the band is one plain colour.
int spread(const SdlImage& shot, int x0, int x1, int y0, int y1)
{
    const Color4B first = shot.pixel(x0, y0);
    int most = 0;
    for (int y = y0; y < y1; y += 3)
        for (int x = x0; x < x1; x += 3) {
            const Color4B at = shot.pixel(x, y);
            most = std::max({most, std::abs(at.r - first.r), std::abs(at.g - first.g), std::abs(at.b - first.b)});
        }
    return most;
}

} // namespace

// Runs of the host program (a test process starts it as a player would), headless and in a
// window on SDL's dummy video driver, with its demo scene (--demo) where a test looks at it.
class HostProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "zrn-host-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_dir = pattern + "/";
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }

    ChildProcess::Result host(std::vector<std::string> args, const ChildProcess::Env& env = {})
    {
        args.insert(args.begin(), {ZRN_HOST_PROGRAM, "--resources", ZRN_RESOURCES_DIR, "--writable", m_dir + "data"});
        return ChildProcess::run(args, env, 120s);
    }
    std::string file(const std::string& name, const std::string& text)
    {
        std::ofstream(m_dir + name) << text;
        return m_dir + name;
    }
    std::unique_ptr<SdlImage> image(const std::string& name)
    {
        std::string error;
        std::unique_ptr<SdlImage> img = SdlImage::adopt(IMG_Load((m_dir + name).c_str()), error);
        EXPECT_NE(img, nullptr) << error;
        return img;
    }

    // Starts the stand-in services program; the account and update services' addresses.
    void startServices(ChildProcess& services, std::vector<std::string>& addresses,
                       std::vector<std::string> options = {})
    {
        options.insert(options.begin(), ZRN_SERVICES_PROGRAM);
        ASSERT_TRUE(services.start(options, {}));
        ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
        const std::string out = services.output();
        for (const char* service : {"account", "update"}) {
            std::smatch found;
            ASSERT_TRUE(std::regex_search(out, found, std::regex(std::string(service) + " service (http://\\S+)"))) << out;
            addresses.push_back(found[1]);
        }
    }

    // Starts the stand-in services program and runs a shipped walk headless against it, with a
    // screenshot at its end.
    void walk(ChildProcess& services, const std::string& name, int frames, const std::string& shot,
              ChildProcess::Result& run, const std::vector<std::string>& serviceOptions = {})
    {
        std::vector<std::string> addresses;
        ASSERT_NO_FATAL_FAILURE(startServices(services, addresses, serviceOptions));
        run = host({"--headless", "--frames", std::to_string(frames), "--script", ZRN_WALKS_DIR "/" + name,
                    "--screenshot", m_dir + shot, "--account-url", addresses[0], "--update-url", addresses[1]});
    }

    // A walk that runs through (every wait met) against services that stop cleanly; its
    // screenshot is image(shot).
    void walkThrough(const std::string& name, int frames, const std::string& shot)
    {
        ChildProcess services;
        ChildProcess::Result run;
        ASSERT_NO_FATAL_FAILURE(walk(services, name, frames, shot, run));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    }

    // A walk of 900 frames whose last step the stand-in services report with the line.
    void walkUntilServicesSay(const std::string& name, const std::string& shot, const std::string& line,
                              int frames = 900)
    {
        ChildProcess services;
        ChildProcess::Result run;
        ASSERT_NO_FATAL_FAILURE(walk(services, name, frames, shot, run));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(services.waitForOutput(line, 5s)) << services.output();
        EXPECT_NE(image(shot), nullptr);

        EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    }

    // The reward pop-up's red confirm button stands over the window in the screenshot.
    void expectConfirmButtonShown(const std::string& shot)
    {
        std::unique_ptr<SdlImage> picture = image(shot);
        ASSERT_NE(picture, nullptr);
        const Color4B button = picture->pixel(250, 700);
        EXPECT_GT(button.r, 150) << int(button.r) << "," << int(button.g) << "," << int(button.b);
        EXPECT_LT(button.b, 100);
    }

    std::string m_dir;
};

TEST_F(HostProgram, HeadlessScreenshotShowsTheScene)
{
    const ChildProcess::Result run =
        host({"--demo", "--headless", "--frames", "10", "--screenshot", m_dir + "shot.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran 10 frames"), std::string::npos) << run.output;
    std::unique_ptr<SdlImage> shot = image("shot.png");
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->width(), 640);
    ASSERT_EQ(shot->height(), 1136);
    // Not blank: the gradient, the moving box and the title.
    std::set<uint32_t> colours;
    for (int y = 0; y < shot->height(); y += 8) {
        for (int x = 0; x < shot->width(); x += 8)
            colours.insert(shot->row(y)[x]);
    }
    EXPECT_GT(colours.size(), 20u);
    EXPECT_TRUE(near(shot->pixel(350, 568), kBox)); // 10 frames along its way right
    EXPECT_FALSE(near(shot->pixel(250, 568), kBox));
    int title = 0;
    for (int x = 220; x < 420; ++x) {
        for (int y = 50; y < 110; ++y)
            title += shot->pixel(x, y).r > 200 ? 1 : 0;
    }
    EXPECT_GT(title, 100);
}

TEST_F(HostProgram, ScriptedTapAndTextReachTheScene)
{
    const std::string script = file("input.txt", "# the box jumps to the tap\n"
                                                 "2 tap 100 900\n"
                                                 "\n"
                                                 "2 type 测试文字\n");
    ChildProcess::Result run =
        host({"--demo", "--headless", "--frames", "2", "--script", script, "--screenshot", m_dir + "typed.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = host({"--demo", "--headless", "--frames", "2", "--screenshot", m_dir + "plain.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::unique_ptr<SdlImage> typed = image("typed.png"), plain = image("plain.png");
    ASSERT_TRUE(typed && plain);
    EXPECT_TRUE(near(typed->pixel(100, 900), kBox));
    EXPECT_FALSE(near(plain->pixel(100, 900), kBox));
    EXPECT_TRUE(near(plain->pixel(320, 568), kBox));
    // The text field (at y 160) shows the typed text instead of its placeholder.
    int changed = 0;
    for (int x = 200; x < 440; ++x) {
        for (int y = 140; y < 180; ++y)
            changed += typed->row(y)[x] != plain->row(y)[x] ? 1 : 0;
    }
    EXPECT_GT(changed, 50);
}

TEST_F(HostProgram, WaitsHoldTheScriptUntilTheirNodeShowsAndTapnodeTapsItsCentre)
{
    // The demo's title is at the top centre, y 80 from the top; the box jumps to a tap.
    const std::string script = file("named.txt", "1 wait title\n"
                                                 "2 tapnode title\n");
    ChildProcess::Result run =
        host({"--demo", "--headless", "--frames", "3", "--script", script, "--screenshot", m_dir + "named.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::unique_ptr<SdlImage> shot = image("named.png");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(near(shot->pixel(320, 80), kBox)) << "the box at the title's centre";

    // A wait that gives up fails the run, naming its line; the steps after it still play.
    run = host({"--demo", "--headless", "--frames", "10", "--script",
                file("never.txt", "1 wait no-such-node 5\n3 back\n")});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("never.txt:1: waited 5 frames for \"no-such-node\""), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("held 4 of the frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran 7 frames"), std::string::npos) << "the back key at frame 3 + 4 held";

    run = host({"--demo", "--headless", "--frames", "3", "--script", file("gone.txt", "2 tapnode no-such-node\n")});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("gone.txt:1: no node \"no-such-node\" to tap"), std::string::npos) << run.output;

    // "gone" holds while its node shows: a node never there lets the script on at once, the
    // title that stays fails the run as a wait does.
    run = host({"--demo", "--headless", "--frames", "3", "--script", file("absent.txt", "1 gone no-such-node\n")});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran 3 frames"), std::string::npos) << run.output;
    run = host({"--demo", "--headless", "--frames", "3", "--script", file("stays.txt", "1 wait title\n2 gone title 5\n")});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("stays.txt:2: waited 5 frames for \"title\", which never went"), std::string::npos)
        << run.output;
}

TEST_F(HostProgram, BackKeyEndsTheRun)
{
    const ChildProcess::Result run =
        host({"--demo", "--headless", "--frames", "100", "--script", file("back.txt", "4 back\n")});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran 4 frames"), std::string::npos) << run.output;
}

TEST_F(HostProgram, TheGameStartsInItsStartSceneAndTheBackKeyAsksBeforeQuitting)
{
    ChildProcess::Result run = host({"--headless", "--frames", "20", "--screenshot", m_dir + "start.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = host(
        {"--headless", "--frames", "20", "--script", file("back.txt", "4 back\n"), "--screenshot", m_dir + "box.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran 20 frames"), std::string::npos) << "the exit box waits: " << run.output;
    std::unique_ptr<SdlImage> start = image("start.png"), box = image("box.png");
    ASSERT_TRUE(start && box);
    const Color4B background(0x2b, 0x1a, 0x10, 255);
    EXPECT_TRUE(near(start->pixel(20, 1100), background)) << "the start scene";
    EXPECT_FALSE(near(box->pixel(20, 1100), background)) << "the exit box's veil covers it";
}

TEST_F(HostProgram, BadScriptsAreRefusedWithTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"1 tap 10 10\n2 tep 1 2\n", ":2: unknown command \"tep\""},
        {"0 back\n", ":1: bad frame number \"0\""},
        {"x back\n", ":1: bad frame number \"x\""},
        {"3 tap 640 10\n", ":1: tap point 640 10 is not inside the frame"},
        {"3 tap -1 10\n", ":1: tap point -1 10 is not inside the frame"},
        {"3 tap 10\n", ":1: tap needs x and y"},
        {"3 type\n", ":1: type needs a text"},
        {"3 type \xff\xfe\n", ":1: the text is not UTF-8"},
        {"3 back now\n", ":1: back takes nothing more"},
        {"3\n", ":1: missing command"},
        {"3 # a comment in place of the command\n", ":1: missing command"},
        {"3 back#now\n", ":1: unknown command \"back#now\""},
        {"3 wait\n", ":1: wait needs a node name"},
        {"3 wait a 0\n", ":1: wait takes a node name and at most a number of frames"},
        {"3 wait a 5 6\n", ":1: wait takes a node name and at most a number of frames"},
        {"3 tapnode a b\n", ":1: tapnode needs one node name"},
    };
    for (const Case& c : cases) {
        const ChildProcess::Result run = host({"--headless", "--script", file("bad.txt", c.script)});
        EXPECT_EQ(run.exitCode, 2) << c.script;
        EXPECT_NE(run.output.find(std::string("bad.txt") + c.message), std::string::npos) << run.output;
    }
    const ChildProcess::Result missing = host({"--headless", "--script", m_dir + "none.txt"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.output.find("cannot read the script"), std::string::npos) << missing.output;
}

TEST_F(HostProgram, CommentsMayFollowACommand)
{
    const std::string script = file("commented.txt", "# taps\n"
                                                     "1 tap 10 10 # the first\n"
                                                     "2 type abc\t# the name\n"
                                                     "3 back   # leave\n");
    const ChildProcess::Result run = host({"--demo", "--headless", "--frames", "3", "--script", script});
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

TEST_F(HostProgram, FrameSizesBelowTheMinimumAreRefusedAndLandscapeIsNamed)
{
    for (const char* size : {"1x1", "319x1136", "640x100"}) {
        const ChildProcess::Result run = host({"--headless", "--frame-size", size});
        EXPECT_EQ(run.exitCode, 2) << size;
        EXPECT_NE(run.output.find("bad value for --frame-size"), std::string::npos) << run.output;
    }
    const ChildProcess::Result wide = host({"--demo", "--headless", "--frames", "2", "--frame-size", "1136x640"});
    EXPECT_EQ(wide.exitCode, 0) << wide.output;
    EXPECT_NE(wide.output.find("is landscape"), std::string::npos) << wide.output;
    const ChildProcess::Result tall = host({"--demo", "--headless", "--frames", "2", "--frame-size", "320x480"});
    EXPECT_EQ(tall.exitCode, 0) << tall.output;
    EXPECT_EQ(tall.output.find("is landscape"), std::string::npos) << tall.output;
}

TEST_F(HostProgram, WindowRunShowsTheSameFrame)
{
    // SDL's dummy drivers: a window and sound without a display or a sound card.
    const ChildProcess::Env dummy{{"SDL_VIDEODRIVER", "dummy"}, {"SDL_AUDIODRIVER", "dummy"}};
    ChildProcess::Result run = host({"--demo", "--frames", "5", "--screenshot", m_dir + "window.png"}, dummy);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = host({"--demo", "--headless", "--frames", "5", "--screenshot", m_dir + "headless.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::unique_ptr<SdlImage> window = image("window.png"), headless = image("headless.png");
    ASSERT_TRUE(window && headless);
    for (int y = 0; y < 1136; y += 71) {
        for (int x = 0; x < 640; x += 40)
            ASSERT_EQ(window->row(y)[x], headless->row(y)[x]) << x << ", " << y;
    }
}

TEST_F(HostProgram, NoDisplayFailsWithAHint)
{
    const ChildProcess::Result run = host({"--frames", "5"}, {{"SDL_VIDEODRIVER", "none-such"}});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("cannot open a window"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(HostProgram, WithoutADisplayAWindowRunStopsAtOnce)
{
    // Whatever SDL falls back to, no invisible window runs on.
    const ChildProcess::Result run =
        host({"--demo"}, {{"SDL_VIDEODRIVER", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
    // One line, and nothing of SDL's before it.
    EXPECT_EQ(run.output, "zrnhost: cannot open a window: no display (use --headless without a display)\n");
}

// A generated battle on the battle scene: the fighters stand in their slots mid-fight, each
// card showing its drawn figure.
TEST_F(HostProgram, ABattleOfASeedPlaysOnTheBattleScene)
{
    const ChildProcess::Result run =
        host({"--headless", "--battle", "5", "--frames", "420", "--screenshot", m_dir + "battle.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: battle of seed 5: 6 actors"), std::string::npos) << run.output;
    std::unique_ptr<SdlImage> shot = image("battle.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_GE(cardFaces(*shot), 3) << "fighters on the stage";
    // The floor of the background between two attackers.
    const Color4B floor = shot->pixel(230, 960);
    EXPECT_GT(floor.r, floor.b + 10);
}

// A generated battle played to its result window, left through the window's button. The
// speed button goes to its fastest level first; seed 5 ends in a loss, whose right-hand
// button leaves; taps before the result only toggle the fighters' details.
TEST_F(HostProgram, ABattleEndsOnItsResultWindowWhichLeavesIt)
{
    std::string script = "60 tap 77 1045\n90 tap 77 1045\n";
    for (int frame = 900; frame <= 2400; frame += 60)
        script += std::to_string(frame) + " tap 460 986\n";
    const ChildProcess::Result run = host({"--headless", "--battle", "5", "--frames", "2500", "--script",
                                           file("leave.txt", script), "--screenshot", m_dir + "left.png"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const size_t started = run.output.find("zrnhost: battle of seed 5");
    const size_t left = run.output.find("zrnhost: left the battle of seed 5");
    ASSERT_NE(started, std::string::npos) << run.output;
    ASSERT_NE(left, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("zrnhost: left the battle", left + 1), std::string::npos) << "left once";
}

// An even seed's battle opens with a story over the stage: its text box holds the playback
// until taps end the story, and then the battle plays on.
TEST_F(HostProgram, AnEvenSeedsBattleWaitsForItsStory)
{
    const auto darkBox = [](const SdlImage& shot) {
        int dark = 0;
        for (int x = 40; x < 600; x += 4)
            for (int y = 880; y < 1000; y += 4)
            {
                const Color4B c = shot.pixel(x, y);
                dark += c.r < 60 && c.g < 60 && c.b < 60 ? 1 : 0;
            }
        return dark;
    };
    const ChildProcess::Result waiting =
        host({"--headless", "--battle", "4", "--frames", "600", "--screenshot", m_dir + "story.png"});
    ASSERT_EQ(waiting.exitCode, 0) << waiting.output;
    std::unique_ptr<SdlImage> shot = image("story.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_GT(darkBox(*shot), 3000) << "the story's text box, still waiting";

    const std::string taps = "100 tap 320 500\n130 tap 320 500\n160 tap 320 500\n190 tap 320 500\n";
    const ChildProcess::Result played = host({"--headless", "--battle", "4", "--frames", "600", "--script",
                                              file("story.txt", taps), "--screenshot", m_dir + "played.png"});
    ASSERT_EQ(played.exitCode, 0) << played.output;
    shot = image("played.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(darkBox(*shot), 300) << "the story ended";
}

TEST_F(HostProgram, BadOptionsAreRefused)
{
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--frames", "0"}, {"--screenshot", "shot.bmp"}, {"--frame-size", "640"}, {"--colour"},
             {"--battle", "-1"}, {"--battle", "x7"}, {"--battle", "4294967296"}}) {
        const ChildProcess::Result run = host(args);
        EXPECT_EQ(run.exitCode, 2) << args[0];
        EXPECT_NE(run.output.find("usage: zrnhost"), std::string::npos) << run.output;
    }
}

// The whole way in as a player goes, against the stand-in services program: the update check,
// the login window, the account centre's guest sign-in (which goes on into the game), the
// loading burst of the sample player, the home screen under the game notice, which the player
// closes, with the first-login guide of a new account: its caption and a story, the role
// creation, then over the home screen a story tapped through, the highlighted "more" button
// pressed, a second story, and the guide gone from the screen.
TEST_F(HostProgram, GuestSignsInThroughTapsAndIsGuidedOverTheHomeScreen)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "guest-guide.txt", 700, "home.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("zrnhost: ran "), std::string::npos) << run.output;

    std::unique_ptr<SdlImage> shot = image("home.png");
    ASSERT_NE(shot, nullptr);
    std::set<uint32_t> colours;
    for (int y = 0; y < shot->height(); y += 8)
        for (int x = 0; x < shot->width(); x += 8)
            colours.insert(shot->row(y)[x]);
    EXPECT_GT(colours.size(), 20u) << "the home screen is not blank";
    // Neither the dark start and loading scenes nor the notice's panel: the sky and the grass.
    const Color4B sky = shot->pixel(320, 60), grass = shot->pixel(150, 800);
    EXPECT_GT(sky.b, sky.r + 40) << "the sky";
    EXPECT_GT(grass.g, grass.r + 20) << "the grass";
    EXPECT_GT(grass.g, grass.b + 20) << "the grass";
    // A new account: the guide saved after the role was made and ran to its last save.
    EXPECT_TRUE(services.waitForOutput("zrnservices: guide step 5 saved", 5s)) << services.output();
    EXPECT_TRUE(services.waitForOutput("zrnservices: guide step 10 saved", 5s)) << services.output();

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// From the home screen to the daily tasks: the task window over the home screen, and a claim
// whose rewards the reward pop-up shows.
TEST_F(HostProgram, SampleAccountOpensTheDailyTasksAndClaimsOne)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("sample-tasks.txt", 700, "tasks.png"));

    std::unique_ptr<SdlImage> shot = image("tasks.png");
    ASSERT_NE(shot, nullptr);
    // The task window's dark panel where the home screen has its grass.
    const Color4B panel = shot->pixel(150, 800);
    EXPECT_LT(panel.g, panel.r + 20) << "the grass of the home screen";
    EXPECT_LT(panel.r, 80) << "the task window's panel";
    // The gold frame of the pop-up listing what the claim gave, on both sides of its box.
    for (const int x : {33, 606}) {
        const Color4B frame = shot->pixel(x, 600);
        EXPECT_NEAR(frame.r, 200, 8) << "the reward pop-up's frame at " << x;
        EXPECT_NEAR(frame.g, 160, 8) << "the reward pop-up's frame at " << x;
        EXPECT_NEAR(frame.b, 90, 8) << "the reward pop-up's frame at " << x;
    }
}

// The sample account claims its reward mail from the home screen: the stand-in pays it out and
// the reward pop-up shows over the mailbox.
TEST_F(HostProgram, SampleAccountClaimsARewardMail)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "sample-mail.txt", 900, "mail.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: mail 7003 claimed", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("mail.png");
    ASSERT_NE(shot, nullptr);
    // The gold frame of the pop-up listing what the claim gave, on both sides of its box.
    for (const int x : {33, 606}) {
        const Color4B frame = shot->pixel(x, 600);
        EXPECT_TRUE(near(frame, Color4B(200, 160, 90, 255), 8))
            << "the reward pop-up's frame at " << x << ": " << int(frame.r) << "," << int(frame.g) << ","
            << int(frame.b);
    }

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The sample account stays on the home screen: the stand-in's first piece of news comes with
// a heartbeat after its sign-in and runs across the broadcast bar.
TEST_F(HostProgram, ABroadcastRunsAcrossTheHomeScreen)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "sample-broadcast.txt", 1300, "broadcast.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: broadcast 10301 sent", 5s)) << services.output();
    std::unique_ptr<SdlImage> shot = image("broadcast.png");
    ASSERT_NE(shot, nullptr);
    // Light text on the dark bar (frame rows 146 to 186), which is bare without a broadcast.
    int lit = 0;
    for (int y = 150; y < 182; y += 2)
        for (int x = 0; x < 640; ++x) {
            const Color4B p = shot->pixel(x, y);
            if (p.r + p.g + p.b > 600)
                ++lit;
        }
    EXPECT_GT(lit, 40) << "lit pixels on the broadcast bar";
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

TEST_F(HostProgram, SampleAccountFightsTheFirstDungeonOfTheCampaignAndSeesItsStars)
{
    ChildProcess services;
    ASSERT_TRUE(services.start({ZRN_SERVICES_PROGRAM}, {}));
    ASSERT_TRUE(services.waitForOutput("zrnservices: ready", 30s)) << services.output();
    std::smatch account, update;
    const std::string out = services.output();
    ASSERT_TRUE(std::regex_search(out, account, std::regex("account service (http://\\S+)"))) << out;
    ASSERT_TRUE(std::regex_search(out, update, std::regex("update service (http://\\S+)"))) << out;

    // The battle plays out to its result, which the walk leaves; the map is shown again before
    // the end.
    const std::string script = ZRN_WALKS_DIR "/sample-campaign.txt";
    const ChildProcess::Result run = host({"--headless", "--frames", "1800", "--script", script, "--screenshot",
                                           m_dir + "campaign.png", "--account-url", account[1], "--update-url",
                                           update[1]});
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::unique_ptr<SdlImage> shot = image("campaign.png");
    ASSERT_NE(shot, nullptr);
    // The chapter map's stream along its right edge, where the home screen has its grass.
    const Color4B stream = shot->pixel(610, 700);
    EXPECT_GT(stream.b, 180) << "the chapter map";
    EXPECT_GT(stream.b, stream.r + 60) << "the chapter map";
    // A gold star over the first dungeon (node at (160, 120) of the map at y 130).
    bool star = false;
    for (int x = 150; x < 182 && !star; ++x)
        for (int y = 805; y < 830 && !star; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            star = c.r > 200 && c.g > 170 && c.b < 80;
        }
    EXPECT_TRUE(star) << "the first dungeon's stars";

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The sample account walks from the home screen through the challenge hall to the trainer road
// and fights its first stage; the stand-in's sample team wins it.
TEST_F(HostProgram, SampleAccountFightsTheFirstStageOfTheTrainerRoad)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "trainer-road.txt", 1900, "trainer_road.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: trainer road stage 3001 won", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("trainer_road.png");
    ASSERT_NE(shot, nullptr);
    // The first box, scrolled to the screen's middle, shows its open picture in colour.
    bool gold = false;
    for (int x = 280; x < 360 && !gold; ++x)
        for (int y = 570; y < 610 && !gold; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            gold = c.r > 200 && c.g > 140 && c.b < 90;
        }
    EXPECT_TRUE(gold) << "the first box ready to open";
    // The won stage's card (its plate at (180, 425) on the map) is grey.
    int coloured = 0;
    for (int x = 140; x < 220; x += 2)
        for (int y = 660; y < 760; y += 2)
        {
            const Color4B c = shot->pixel(x, y);
            coloured += std::abs(c.r - c.g) > 12 || std::abs(c.g - c.b) > 12 ? 1 : 0;
        }
    EXPECT_EQ(coloured, 0) << "the won stage's card";

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The arena from the challenge hall: the sample account challenges the opponent ranked just above
// it, wins the battle and takes the rank, and the rank reward view shows the new rank 20 with the
// reward of its range.
TEST_F(HostProgram, SampleAccountTakesARankInTheArena)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "arena.txt", 900, "arena.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: arena fight won, rank 20", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("arena.png");
    ASSERT_NE(shot, nullptr);
    // The current rank, in gold after "当前排名" at (190, 240) of the view.
    int gold = 0;
    for (int x = 186; x < 230; ++x)
        for (int y = 880; y < 912; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            gold += c.r > 200 && c.g > 160 && c.b < 110 ? 1 : 0;
        }
    EXPECT_GT(gold, 20) << "the new rank";
    // Its reward's icons beside it.
    std::set<uint32_t> colours;
    for (int x = 320; x < 560; x += 4)
        for (int y = 900; y < 1000; y += 4)
            colours.insert(shot->row(y)[x]);
    EXPECT_GT(colours.size(), 8u) << "the reward icons";

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The ranking tournament from the challenge hall: the bracket of the running cycle opens, the
// first quarter-final's record shows its rounds and the last round replays as a battle.
TEST_F(HostProgram, SampleAccountReplaysATournamentMatchFromTheBracket)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "race.txt", 1300, "race.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: tournament replay sent", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("race.png");
    ASSERT_NE(shot, nullptr);
    // The replayed round's fighters on the battle stage.
    EXPECT_GE(cardFaces(*shot), 3) << "fighters on the stage";
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// A chapter's first star chest, reached with the three stars of the first dungeon, is claimed
// from its pop-up: the reward pop-up lists its coins and the chest shows itself opened.
TEST_F(HostProgram, SampleAccountClaimsAChaptersFirstStarChest)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("chest-claim.txt", 900, "chest_claim.png"));
    std::unique_ptr<SdlImage> shot = image("chest_claim.png");
    ASSERT_NE(shot, nullptr);
    // The coin in the reward pop-up's one icon.
    int gold = 0;
    for (int x = 280; x < 360; x += 2)
        for (int y = 510; y < 590; y += 2)
        {
            const Color4B c = shot->pixel(x, y);
            gold += c.r > 200 && c.g > 140 && c.b < 90 ? 1 : 0;
        }
    EXPECT_GT(gold, 100) << "the claimed coins";
    // The first chest in grey, the second still in colour.
    const auto coloured = [&shot](int left) {
        int n = 0;
        for (int x = left; x < left + 50; x += 2)
            for (int y = 310; y < 360; y += 2)
            {
                const Color4B c = shot->pixel(x, y);
                n += std::abs(c.r - c.g) > 30 || std::abs(c.g - c.b) > 30 ? 1 : 0;
            }
        return n;
    };
    EXPECT_LT(coloured(415), 20) << "the claimed chest";
    EXPECT_GT(coloured(495), 100) << "the next chest";
}

// A piece strengthened once from its detail window and then refined once: the refine page shows
// the new values beside the old ones and "替换" lights up.
TEST_F(HostProgram, SampleAccountStrengthensAndRefinesAPiece)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("strengthen-refine.txt", 1060, "strengthen_refine.png"));

    std::unique_ptr<SdlImage> shot = image("strengthen_refine.png");
    ASSERT_NE(shot, nullptr);
    // The refined values in blue right of the old ones.
    int blue = 0;
    for (int x = 230; x < 290; ++x)
        for (int y = 575; y < 635; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            blue += c.b > 150 && c.b > c.r + 60 ? 1 : 0;
        }
    EXPECT_GT(blue, 40) << "the refined values";
    // "替换" in its bright title.
    int bright = 0;
    for (int x = 395; x < 465; ++x)
        for (int y = 870; y < 905; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            bright += c.r > 230 && c.g > 210 && c.b > 170 ? 1 : 0;
        }
    EXPECT_GT(bright, 40) << "the replace button enabled";
}

// A partner's fate raised once from its detail window: one fate stone fills the fate bar to 40
// of 200.
TEST_F(HostProgram, SampleAccountRaisesAPartnersFateOnce)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("partner-fate.txt", 1100, "partner_fate.png"));

    std::unique_ptr<SdlImage> shot = image("partner_fate.png");
    ASSERT_NE(shot, nullptr);
    // The fate bar's filled fifth at the left of the bar, the rest of it empty.
    const auto gold = [&shot](int left, int right) {
        return pixelsIn(*shot, left, right, 858, 874,
                        [](const Color4B& c) { return c.r > 200 && c.g > 150 && c.b < 110; });
    };
    EXPECT_GT(gold(124, 196), 400) << "the fate value";
    EXPECT_LT(gold(400, 516), 20) << "the bar beyond it";
}

// A dungeon swept until its attempts ran out is reset for gold from the sweep results: the
// popup comes back with its "挑战" lit, no longer under the results or the confirmation.
TEST_F(HostProgram, SampleAccountResetsASweptOutDungeon)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("dungeon-reset.txt", 1220, "dungeon_reset.png"));

    std::unique_ptr<SdlImage> shot = image("dungeon_reset.png");
    ASSERT_NE(shot, nullptr);
    // The bright green title of "挑战" in the popup's button row.
    int green = 0;
    for (int x = 415; x < 485; ++x)
        for (int y = 795; y < 830; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            green += c.g > 200 && c.r < 180 && c.b < 150 ? 1 : 0;
        }
    EXPECT_GT(green, 60) << "the popup's challenge button";
    // The confirmation's red "确定" is gone from where it stood.
    int red = 0;
    for (int x = 370; x < 510; x += 2)
        for (int y = 650; y < 700; y += 2)
        {
            const Color4B c = shot->pixel(x, y);
            red += c.r > 170 && c.g < 110 && c.b < 90 ? 1 : 0;
        }
    EXPECT_LT(red, 30) << "the reset confirmed";
}

// After a won arena fight the result's "阵容对比" opens the team comparison: both sides'
// partners in their rows and the attacker's win between the two headers.
TEST_F(HostProgram, AnArenaFightsResultOpensTheTeamComparison)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "arena-compare.txt", 3000, "arena_compare.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: arena fight won, rank 20", 5s)) << services.output();
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();

    std::unique_ptr<SdlImage> shot = image("arena_compare.png");
    ASSERT_NE(shot, nullptr);
    // The gold "胜" between the headers.
    int gold = 0;
    for (int x = 296; x < 344; ++x)
        for (int y = 204; y < 252; ++y)
        {
            const Color4B c = shot->pixel(x, y);
            gold += c.r > 220 && c.g > 180 && c.b < 120 ? 1 : 0;
        }
    EXPECT_GT(gold, 40) << "the attacker's win";
    // A partner row on each side: the cards' frames at the rows' left.
    for (int x : {40, 340})
    {
        std::set<uint32_t> colours;
        for (int y = 300; y < 660; y += 4)
            colours.insert(shot->row(y)[x + 50]);
        EXPECT_GT(colours.size(), 10u) << "the partners at " << x;
    }
}

// Each daily challenge from the challenge hall: its first difficulty fought and won at double
// speed, its result left, and the challenge window back with the cool-down counting in its
// running colour (the idle "00:00:00" is white).
TEST_F(HostProgram, SampleAccountFightsEachDailyChallengeOnceFromTheHall)
{
    struct Case
    {
        const char* walk;
        const char* line;
    } cases[] = {
        {"daily-gold.txt", "zrnservices: daily challenge 1 difficulty 1 won"},
        {"daily-second.txt", "zrnservices: daily challenge 2 difficulty 1 won"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.walk);
        ChildProcess services;
        ChildProcess::Result run;
        ASSERT_NO_FATAL_FAILURE(walk(services, c.walk, 1000, "daily.png", run));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(services.waitForOutput(c.line, 5s)) << services.output();
        EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();

        std::unique_ptr<SdlImage> shot = image("daily.png");
        ASSERT_NE(shot, nullptr);
        // The cool-down's digits right of its caption, on the panel's row at (310, 300).
        int counting = 0;
        for (int x = 330; x < 430; ++x)
            for (int y = 690; y < 722; ++y)
                counting += near(shot->pixel(x, y), Color4B(220, 130, 255, 255), 12) ? 1 : 0;
        EXPECT_GT(counting, 100) << "the cool-down counting on the challenge window";
    }
}

// The world boss fought once from the challenge hall while the stand-in's event is open: the
// battle plays, its result closes, and the boss's window shows the boss's picture and the
// revival wait counting in red.
TEST_F(HostProgram, SampleAccountFightsTheWorldBossOnceFromTheHall)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "world-boss.txt", 900, "world_boss.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: world boss fought for", 5s)) << services.output();
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();

    std::unique_ptr<SdlImage> shot = image("world_boss.png");
    ASSERT_NE(shot, nullptr);
    // The revival wait's digits right of their caption, on the panel's row at (330, 420).
    int counting = 0;
    for (int x = 330; x < 380; ++x)
        for (int y = 702; y < 730; ++y)
            counting += near(shot->pixel(x, y), Color4B(255, 102, 102, 255), 24) ? 1 : 0;
    EXPECT_GT(counting, 30) << "the revival wait counting on the boss window";
    // The boss's picture inside its frame (an empty frame is one dark colour), the other
    // players' damage floated away by then.
    EXPECT_GT(spread(*shot, 270, 370, 395, 530), 60) << "the boss's picture in its frame";
}

// A guest led through the guide and the sample account claiming a task, at the same time on one
// stand-in game server: each plays as its own account.
TEST_F(HostProgram, TwoPlayersAtOnceEachPlayTheirOwnAccount)
{
    ChildProcess services;
    std::vector<std::string> addresses;
    ASSERT_NO_FATAL_FAILURE(startServices(services, addresses));
    ChildProcess guest;
    ASSERT_TRUE(guest.start({ZRN_HOST_PROGRAM, "--resources", ZRN_RESOURCES_DIR, "--writable", m_dir + "guest",
                             "--headless", "--frames", "700", "--script", ZRN_WALKS_DIR "/guest-guide.txt",
                             "--account-url", addresses[0], "--update-url", addresses[1]},
                            {}));
    const ChildProcess::Result sample =
        host({"--headless", "--frames", "700", "--script", ZRN_WALKS_DIR "/sample-tasks.txt", "--screenshot",
              m_dir + "tasks.png", "--account-url", addresses[0], "--update-url", addresses[1]});
    ASSERT_EQ(sample.exitCode, 0) << sample.output;
    EXPECT_TRUE(guest.waitForOutput("zrnhost: ran ", 120s)) << guest.output();

    // The sample account's claim was answered from its own tasks: the reward pop-up's gold frame.
    std::unique_ptr<SdlImage> shot = image("tasks.png");
    ASSERT_NE(shot, nullptr);
    const Color4B frame = shot->pixel(33, 600);
    EXPECT_TRUE(near(frame, Color4B(200, 160, 90, 255), 8)) << "the reward pop-up of the sample account's claim";
    // The guest, a new account, was led through the guide the sample account has finished.
    EXPECT_TRUE(services.waitForOutput("zrnservices: guide step 10 saved", 5s)) << services.output();

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

TEST_F(HostProgram, SampleAccountOpensTheFormationAndSwapsTwoPartners)
{
    walkUntilServicesSay("sample-formation.txt", "formation.png", "zrnservices: formation positions 1 and 2 swapped");
}

TEST_F(HostProgram, SampleAccountPutsSpareEquipmentOnAFormationPartner)
{
    walkUntilServicesSay("formation-equip.txt", "formation-equip.png", "zrnservices: formation partner 880001 equipped, power 3219");
}

// The sample account's three-star dungeon swept ten times from the dungeon popup: the sweep
// results list the rounds once the bonus rewards are closed.
TEST_F(HostProgram, SampleAccountSweepsAClearedDungeon)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "sweep.txt", 1100, "sweep.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: dungeon 100101 swept 10 rounds", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("sweep.png");
    ASSERT_NE(shot, nullptr);
    // A round's row (#3a2c1e) in the middle of the result list.
    const Color4B row = shot->pixel(320, 628);
    EXPECT_TRUE(near(row, Color4B(0x3a, 0x2c, 0x1e, 255), 12)) << int(row.r) << "," << int(row.g) << "," << int(row.b);

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// From the home screen's compose building: five 2-star pieces auto-picked and composed once
// at the stand-in's rate; the product, or what a failure gave back, shows in a pop-up.
TEST_F(HostProgram, SampleAccountComposesEquipmentFromTheHomeScreen)
{
    walkUntilServicesSay("sample-compose.txt", "compose.png", "zrnservices: compose equipment of star 2 ");
}

// From the home screen's shop building: two energy supplements bought on the item page
// through the quantity picker and the gold gate.
TEST_F(HostProgram, SampleAccountBuysSupplementsInTheItemShop)
{
    walkUntilServicesSay("sample-shop.txt", "shop.png", "zrnservices: shop 10001 goods 1 bought 2");
}

// From the home screen's drawer to the friends' add page: a player found by name is sent a
// friend request, which waits on the stand-in for that player.
TEST_F(HostProgram, SampleAccountSearchesAPlayerAndSendsAFriendRequest)
{
    walkUntilServicesSay("friends-search.txt", "friends.png", "zrnservices: friend request 700123 to 710001");
}

// From the home screen's shop building to the black-market page: its first slot bought for
// gold through the gold gate.
TEST_F(HostProgram, SampleAccountBuysASlotInTheBlackMarket)
{
    walkUntilServicesSay("sample-black-market.txt", "black-market.png", "zrnservices: shop 10003 goods 0 bought 1");
}

// From the home screen's shop building: three supplements bought at once over the price
// steps, the black market refreshed for gold, and a reputation-shop slot bought.
TEST_F(HostProgram, SampleAccountBuysSeveralRefreshesTheBlackMarketAndBuysForReputation)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "sample-shop-refresh.txt", 1200, "shop-refresh.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* line : {"zrnservices: shop 10001 goods 1 bought 3", "zrnservices: shop 10003 refreshed",
                             "zrnservices: shop 10004 goods 0 bought 1"})
        EXPECT_TRUE(services.waitForOutput(line, 5s)) << line << "\n" << services.output();
    EXPECT_NE(image("shop-refresh.png"), nullptr);
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The explore's "＋" opens the stamina supplement popup; one supplement, all that fits below
// the cap of 20, restores 5 stamina.
TEST_F(HostProgram, SampleAccountUsesAStaminaSupplementFromTheExplore)
{
    walkUntilServicesSay("supplement.txt", "supplement.png", "zrnservices: items used 1 of 3802, stamina 17", 840);
}

// Pop-ups over pop-ups: the explore's stamina supplement and its count picker over it. Only the
// picker shows its texts: where the supplement's title and close button stood out above the
// picker, its veil lies over the explore window.
TEST_F(HostProgram, AnUpperPopupHidesTheTextsOfThePopupUnderIt)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("stacked-popups.txt", 780, "stacked.png"));

    std::unique_ptr<SdlImage> shot = image("stacked.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_LE(spread(*shot, 44, 596, 344, 374), 8) << "the band between the two panels' top edges";
    EXPECT_GT(spread(*shot, 240, 400, 400, 440), 100) << "the picker's title";
}

// From the home screen's flower building: one explore spends a stamina point of the sample
// account, and its gains rise over the flower.
TEST_F(HostProgram, SampleAccountExploresOnceFromTheHomeScreen)
{
    walkUntilServicesSay("explore.txt", "explore.png", "zrnservices: explored once, 11 stamina left", 720);
}

// The activity centre from the home screen's top row: the stand-in lists its open activities,
// one banner each, and a tap on the second selects it instead of the first, which the centre
// opened with.
TEST_F(HostProgram, SampleAccountOpensTheActivityCentreAndPagesItsBanners)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("sample-activities.txt", 700, "activities.png"));

    std::unique_ptr<SdlImage> shot = image("activities.png");
    ASSERT_NE(shot, nullptr);
    // The selected frame's top edge over the second banner, and none over the first.
    const Color4B kSelected(255, 211, 106, 255);
    EXPECT_TRUE(near(shot->pixel(245, 320), kSelected, 8)) << "the second banner is selected";
    EXPECT_FALSE(near(shot->pixel(95, 320), kSelected, 40)) << "the first banner is not";
    // Both banners stand on the strip: the first one's plate below its icon.
    EXPECT_TRUE(near(shot->pixel(40, 455), Color4B(58, 42, 30, 255), 8)) << "the first banner's plate";
}

// The golden eggs from the activity centre: the sample account breaks the middle egg with a
// hammer; the server takes the hammer and the gold and pays the prize, and the egg lies broken
// on the pane.
TEST_F(HostProgram, SampleAccountBreaksAGoldenEgg)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "break-egg.txt", 900, "break-egg.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("golden egg gave", 5s)) << services.output();

    std::unique_ptr<SdlImage> shot = image("break-egg.png");
    ASSERT_NE(shot, nullptr);
    const auto rgb = [&](int x, int y) {
        const Color4B c = shot->pixel(x, y);
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    };
    // Under the reward pop-up's veil (about two fifths of the light): the egg pane's background
    // between the eggs and its labels, the middle egg's broken shell, the first egg whole.
    EXPECT_TRUE(near(shot->pixel(200, 855), Color4B(23, 14, 8, 255), 8)) << "the egg pane: " << rgb(200, 855);
    EXPECT_TRUE(near(shot->pixel(265, 825), Color4B(69, 49, 6, 255), 8)) << "the broken egg: " << rgb(265, 825);
    EXPECT_FALSE(near(shot->pixel(130, 820), Color4B(69, 49, 6, 255), 10)) << "the first egg: " << rgb(130, 820);

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The god of wealth from the activity centre: the sample account makes one offering; the
// server takes the gold and pays the prize, which the reward pop-up shows.
TEST_F(HostProgram, SampleAccountOffersGoldToTheGodOfWealth)
{
    walkUntilServicesSay("mammon.txt", "mammon.png", "god of wealth gave");
}

// The welfare list from the home screen's top row: its first tab, the daily welfare, opens with
// its row to claim; the claim reaches the stand-in, which pays it, and the reward pop-up covers
// the pane.
TEST_F(HostProgram, SampleAccountClaimsAWelfareReward)
{
    walkUntilServicesSay("sample-welfare.txt", "welfare.png", "zrnservices: welfare 207 row 1 claimed", 380);
}

// The partner-draw event's pane, first in the activity centre: its free draw goes to the
// stand-in, which draws a partner for nothing, and the one-draw result window opens.
TEST_F(HostProgram, SampleAccountDrawsTheFreePartnerOfTheLimitedDraw)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "qixia-draw.txt", 780, "qixia-draw.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: partner draw 10012 kind 0: 1 partners, 0 free draws left, 130 points", 5s))
        << services.output();
    EXPECT_NE(image("qixia-draw.png"), nullptr);
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The carnival from the home screen's top row: on the daily tasks' page the login task of
// day 1 is claimed, the stand-in pays it and the reward pop-up lists its coins and experience.
TEST_F(HostProgram, SampleAccountClaimsACarnivalTask)
{
    ASSERT_NO_FATAL_FAILURE(walkUntilServicesSay("carnival.txt", "carnival.png", "zrnservices: carnival task 1011 claimed", 800));
    expectConfirmButtonShown("carnival.png");
}

// The next-day gift from the home screen's top row: the sample account claims it, the stand-in
// pays it and the reward pop-up stands over the gift window.
TEST_F(HostProgram, NextDayGiftWalkClaimsTheGift)
{
    ASSERT_NO_FATAL_FAILURE(walkUntilServicesSay("next-day-gift.txt", "next-day-gift.png", "zrnservices: next-day gift claimed", 720));
    expectConfirmButtonShown("next-day-gift.png");
}

// The VIP gift from the activity centre (the strip dragged to its banner): the sample account
// (VIP 3) buys the day's VIP reward, which the stand-in sells once and charges.
TEST_F(HostProgram, SampleAccountBuysTheDailyVipGiftInTheActivityCentre)
{
    walkUntilServicesSay("vip-gift.txt", "vip-gift.png", "zrnservices: vip gift bought at VIP 3 for 60 gold");
}

// The open-server fund from the activity centre (the strip dragged to its banner): the sample
// account (VIP 3) buys the fund, which the stand-in charges, then claims the tier of level 20,
// whose gold the reward pop-up lists.
TEST_F(HostProgram, SampleAccountBuysTheOpenServerFundAndClaimsATier)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "fund.txt", 900, "fund.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: fund bought", 5s)) << services.output();
    EXPECT_TRUE(services.waitForOutput("zrnservices: fund tier 1 of page 2 claimed", 5s)) << services.output();
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    expectConfirmButtonShown("fund.png");
}

// The handbook from the home screen's drawer, turned to its equipment page: the groups' title
// bands stand where the equipment page has them and the partner page has a cell's background.
TEST_F(HostProgram, SampleAccountOpensTheHandbookOnItsEquipmentPage)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("sample-handbook.txt", 760, "handbook.png"));

    std::unique_ptr<SdlImage> shot = image("handbook.png");
    ASSERT_NE(shot, nullptr);
    // The title band of the orange equipment, below the red one's single row.
    const Color4B band = shot->pixel(600, 654);
    EXPECT_NEAR(band.r, 74, 6);
    EXPECT_NEAR(band.g, 52, 6);
    EXPECT_NEAR(band.b, 36, 6);
    // Between the red equipment's title and its row: the page's dark background.
    const Color4B back = shot->pixel(600, 465);
    EXPECT_LT(back.r, 40);
    EXPECT_LT(back.g, 30);
}

// From a partner's detail window the sample account opens the level-up panel and levels the
// partner up once: the server spends the items and coins and says so; the panel shows the new
// level (its bar's frame stays where the layout puts it).
TEST_F(HostProgram, APartnersDetailWindowLevelsItUpOnce)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "partner-levelup.txt", 1060, "levelup.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: partner 880002 levelled up to 21", 5s)) << services.output();
    std::unique_ptr<SdlImage> shot = image("levelup.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(near(shot->pixel(450, 1016), Color4B(196, 72, 48, 255), 40)) << "the panel's level-up button";
    // Above the culture window's resource bar and close button: its veil over the storehouse,
    // the detail window under it (its name, card and close button) hidden.
    EXPECT_LE(spread(*shot, 20, 620, 10, 105), 8);

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// A debris short of its count names where it drops; "前往" opens the campaign at the reached
// dungeon's popup (the walk waits for it), whose close leads back to the equipment bag and its
// rows.
TEST_F(HostProgram, WhereToObtainLeadsToTheDungeonAndBack)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("where-to-obtain-dungeon.txt", 1100, "where_to_obtain_dungeon.png"));
    std::unique_ptr<SdlImage> shot = image("where_to_obtain_dungeon.png");
    ASSERT_NE(shot, nullptr);
    // The bag's row plates, with no pop-up or veil over them.
    for (int y : {420, 580, 740, 900})
        EXPECT_TRUE(near(shot->pixel(320, y), Color4B(58, 42, 30, 255), 6)) << "the row at " << y;
}

// The best partner's detail window leads to its rank-up page, whose "进阶" the stand-in pays for
// with coins and rank-up stones: the result shows the values before and after, the new ones in
// green (rank 3 to 4, life, attack, defence and speed).
TEST_F(HostProgram, APartnerIsRankedUpForItsCosts)
{
    ASSERT_NO_FATAL_FAILURE(walkUntilServicesSay("partner-rankup.txt", "rankup.png",
                                                 "zrnservices: partner 880001 ranked up to 4 for 8000 coins", 1300));
    std::unique_ptr<SdlImage> shot = image("rankup.png");
    ASSERT_NE(shot, nullptr);
    // Green digits in the after column of the five rows, none in the before column.
    const auto green = [&shot](int left, int right) {
        return pixelsIn(*shot, left, right, 640, 840,
                        [](const Color4B& c) { return c.g > 180 && c.r < 150 && c.b < 150; });
    };
    EXPECT_GT(green(420, 510), 300) << "the values after";
    EXPECT_LT(green(240, 320), 20) << "the values before";
}

// From the home screen the sample account opens the partner storehouse, turns to its debris
// page and composes its 苏晚晴 debris: the server makes the partner and says so, and the
// storehouse shows it in the reward pop-up.
TEST_F(HostProgram, TheStorehouseComposesAPartnerFromDebris)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "storehouse.txt", 1000, "storehouse.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: items debris 1701 composed into partner 880009", 5s))
        << services.output();
    std::unique_ptr<SdlImage> shot = image("storehouse.png");
    ASSERT_NE(shot, nullptr);
    const Color4B frame = shot->pixel(34, 600);
    EXPECT_TRUE(near(frame, Color4B(200, 160, 90, 255), 8))
        << "the reward pop-up's frame: " << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);

    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// From the recruit building on the home screen the sample account draws one partner with its
// free single draw, closes the result and opens the partner storehouse: the server drew the
// partner for the free draw and the storehouse shows it among the partners.
TEST_F(HostProgram, TheRecruitBuildingDrawsAPartnerForTheStorehouse)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "recruit.txt", 1000, "recruit.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: recruit drew 1004 for the free single draw", 5s))
        << services.output();
    std::unique_ptr<SdlImage> shot = image("recruit.png");
    ASSERT_NE(shot, nullptr);
    // The storehouse's first row: its plate, no longer the recruit window's dark veil.
    const Color4B plate = shot->pixel(500, 470);
    EXPECT_FALSE(near(plate, Color4B(0x1a, 0x12, 0x0c, 255), 8))
        << "the storehouse row: " << int(plate.r) << "," << int(plate.g) << "," << int(plate.b);
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

namespace
{
// The sample account's walk to the home screen and one tap there, against the stand-in
// services program; the screenshot of the last frame.
class HomeWindowWalk : public HostProgram
{
protected:
    std::unique_ptr<SdlImage> walk(const std::string& script, const std::string& shot, int frames = 660)
    {
        ChildProcess services;
        if (!services.start({ZRN_SERVICES_PROGRAM}, {}) || !services.waitForOutput("zrnservices: ready", 30s))
        {
            ADD_FAILURE() << services.output();
            return nullptr;
        }
        std::smatch account, update;
        const std::string out = services.output();
        if (!std::regex_search(out, account, std::regex("account service (http://\\S+)")) ||
            !std::regex_search(out, update, std::regex("update service (http://\\S+)")))
        {
            ADD_FAILURE() << out;
            return nullptr;
        }
        const std::string count = std::to_string(frames);
        const ChildProcess::Result run = host({"--headless", "--frames", count, "--script", script, "--screenshot",
                                               m_dir + shot, "--account-url", account[1], "--update-url", update[1]});
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // Every frame of the script ran, besides those its waits held.
        std::smatch ran, held;
        if (std::regex_search(run.output, ran, std::regex("zrnhost: ran (\\d+) frames")))
        {
            const bool waited = std::regex_search(run.output, held, std::regex("the script's waits held (\\d+) of"));
            EXPECT_EQ(std::stoi(ran[1]) - (waited ? std::stoi(held[1]) : 0), frames) << run.output;
        }
        else
            ADD_FAILURE() << run.output;
        EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
        return image(shot);
    }
};

// A pixel of the panel right of the first rows: the role centre's panel, the settings' first row.
constexpr int kProbeX = 580;
constexpr int kProbeY = 476;
const Color4B kPanel(43, 33, 24, 255);
const Color4B kSettingRow(61, 47, 34, 255);
} // namespace

TEST_F(HomeWindowWalk, TheHeadOnTheHomeScreenOpensTheRoleCentre)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/sample-role-centre.txt", "role_centre.png");
    ASSERT_NE(shot, nullptr);
    const Color4B probe = shot->pixel(kProbeX, kProbeY);
    EXPECT_TRUE(near(probe, kPanel, 12)) << int(probe.r) << "," << int(probe.g) << "," << int(probe.b);
}

// A gift code whose coins the stand-in pushes (12203): the home screen shows them in the
// reward pop-up over the role centre.
TEST_F(HomeWindowWalk, AGiftCodesPushedCoinsShowInTheRewardPopUp)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/gift-code-push.txt", "gift_code_push.png", 800);
    ASSERT_NE(shot, nullptr);
    // The coin's gold in the pop-up's one icon, where the role centre has its dark panel.
    int gold = 0;
    for (int x = 280; x < 360; x += 2)
        for (int y = 510; y < 590; y += 2)
        {
            const Color4B c = shot->pixel(x, y);
            gold += c.r > 200 && c.g > 140 && c.b < 90 ? 1 : 0;
        }
    EXPECT_GT(gold, 100) << "the pushed coins";
}

TEST_F(HomeWindowWalk, TheSettingsButtonOnTheHomeScreenOpensTheSettings)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/sample-settings.txt", "settings.png");
    ASSERT_NE(shot, nullptr);
    const Color4B probe = shot->pixel(kProbeX, kProbeY);
    EXPECT_TRUE(near(probe, kSettingRow, 12)) << int(probe.r) << "," << int(probe.g) << "," << int(probe.b);
}

// "注销" in the settings logs out: the start scene's login window with its "切换账号" button.
TEST_F(HomeWindowWalk, TheSettingsLogoutReturnsToTheStartScene)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/settings-logout.txt", "settings_logout.png", 780);
    ASSERT_NE(shot, nullptr);
    const Color4B button = shot->pixel(445, 596);
    EXPECT_TRUE(near(button, Color4B(160, 58, 34, 255), 12))
        << int(button.r) << "," << int(button.g) << "," << int(button.b);
}

// The box's own "开启" in the bag opens one box: the reward pop-up's frame.
TEST_F(HomeWindowWalk, TheBagsOpenOnABoxShowsItsReward)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/bag-box-open.txt", "bag_box_open.png", 780);
    ASSERT_NE(shot, nullptr);
    const Color4B frame = shot->pixel(34, 600);
    EXPECT_TRUE(near(frame, Color4B(200, 160, 90, 255), 8))
        << "the reward pop-up's frame: " << int(frame.r) << "," << int(frame.g) << "," << int(frame.b);
}

// "公告" on the start scene shows the update service's notice: the pop-up's title bar.
TEST_F(HomeWindowWalk, TheLoginNoticeButtonShowsTheUpdateServicesNotice)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/login-notice.txt", "login_notice.png", 120);
    ASSERT_NE(shot, nullptr);
    const Color4B title = shot->pixel(100, 170);
    EXPECT_TRUE(near(title, Color4B(74, 52, 36, 255), 8)) << int(title.r) << "," << int(title.g) << "," << int(title.b);
}

TEST_F(HomeWindowWalk, TheRoleCentresVipButtonOpensTheVipPrivileges)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/sample-vip.txt", "vip.png", 720);
    ASSERT_NE(shot, nullptr);
    // The plate of the privileges text, where the role centre has its bare panel.
    const Color4B probe = shot->pixel(580, 836);
    EXPECT_TRUE(near(probe, kSettingRow, 12)) << int(probe.r) << "," << int(probe.g) << "," << int(probe.b);
}

TEST_F(HomeWindowWalk, TheSettingsFeedbackRowOpensTheFeedbackForm)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/sample-feedback.txt", "feedback.png", 720);
    ASSERT_NE(shot, nullptr);
    // The form's text area, where the settings list has its rows.
    const Color4B probe = shot->pixel(300, 636);
    EXPECT_TRUE(near(probe, Color4B(242, 232, 213, 255), 12))
        << int(probe.r) << "," << int(probe.g) << "," << int(probe.b);
}

TEST_F(HostProgram, SampleAccountSendsAWorldChatMessageFromTheFloatingButton)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "sample-chat.txt", 780, "chat.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The server took the line from the sample's role and relayed it to the world channel.
    EXPECT_TRUE(services.waitForOutput("zrnservices: chat world 700123: hello", 5s)) << services.output();
    std::unique_ptr<SdlImage> shot = image("chat.png");
    ASSERT_NE(shot, nullptr);
    // The chat window's message area below the messages, right of the partner list, where the
    // home screen shows its town.
    const Color4B area = shot->pixel(600, 886);
    EXPECT_TRUE(near(area, Color4B(31, 24, 17, 255), 12)) << int(area.r) << "," << int(area.g) << "," << int(area.b);
    // The line came back from the server: the player's own bubble stands below the three
    // messages of the list, where the message area would show.
    const Color4B bubble = shot->pixel(452, 735);
    EXPECT_FALSE(near(bubble, Color4B(31, 24, 17, 255), 12))
        << int(bubble.r) << "," << int(bubble.g) << "," << int(bubble.b);
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

TEST_F(HomeWindowWalk, TheBagEntranceOpensTheBagOnItsItemPage)
{
    std::unique_ptr<SdlImage> shot = walk(ZRN_WALKS_DIR "/sample-bag.txt", "bag.png");
    ASSERT_NE(shot, nullptr);
    // The bag's panel beside its tab, and the plate of the first item row.
    const Color4B panel = shot->pixel(250, 291);
    EXPECT_TRUE(near(panel, kPanel, 12)) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
    const Color4B row = shot->pixel(580, 400);
    EXPECT_TRUE(near(row, Color4B(58, 42, 30, 255), 12)) << int(row.r) << "," << int(row.g) << "," << int(row.b);
}

TEST_F(HostProgram, SampleAccountOpensTheEquipmentAndTheDetailOfAPiece)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("sample-equip-detail.txt", 780, "equip_detail.png"));

    std::unique_ptr<SdlImage> shot = image("equip_detail.png");
    ASSERT_NE(shot, nullptr);
    // The detail window's panel where the equipment list has the plate of its top row (right of
    // the piece's framed picture).
    const Color4B panel = shot->pixel(500, 400);
    EXPECT_TRUE(near(panel, Color4B(43, 33, 24, 255), 12)) << int(panel.r) << "," << int(panel.g) << "," << int(panel.b);
}

// From the home screen the sample account opens the partners' building: the list of the sample
// roster, its best partner on top; a tap on that partner's icon opens its detail window (its
// card framed by quality), and its close button goes back to the list.
TEST_F(HostProgram, ThePartnerListOpensAPartnersDetailAndGoesBack)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "partner-detail.txt", 900, "detail.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
    std::unique_ptr<SdlImage> detail = image("detail.png");
    ASSERT_NE(detail, nullptr);
    // The card's frame in the colour of its quality, bright on the dark panel.
    const Color4B frame = detail->pixel(74, 266);
    EXPECT_GT(frame.r + frame.g + frame.b, 300) << "the card's frame";
    EXPECT_TRUE(near(detail->pixel(200, 60), Color4B(46, 34, 24, 255), 8)) << "the detail window's panel";

    ChildProcess again;
    ASSERT_NO_FATAL_FAILURE(walk(again, "partner-detail.txt", 1040, "list.png", run));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(again.stop(SIGTERM, 30s), 0) << again.output();
    std::unique_ptr<SdlImage> list = image("list.png");
    ASSERT_NE(list, nullptr);
    // Left of the tabs, which stand on the title bar.
    EXPECT_TRUE(near(list->pixel(150, 300), Color4B(74, 52, 36, 255), 8)) << "the list's title bar";
    EXPECT_TRUE(near(list->pixel(520, 360), Color4B(59, 44, 32, 255), 8)) << "the top row";
    EXPECT_FALSE(near(list->pixel(74, 266), frame, 40)) << "the detail window is closed";
}

// The money drawing from the home screen's top row: one drawing of the sample account, its
// fifth of the day, paid in gold for coins.
TEST_F(HostProgram, SampleAccountDrawsCoinsOnceFromTheHomeScreen)
{
    walkUntilServicesSay("money-drawing.txt", "money-drawing.png", "zrnservices: coins drawn, 5 drawings today");
}

// The activity centre's sign-in banner: the sample account (VIP 3) signs in for day 1 of the
// stand-in's month, whose reward VIP 2 and above get doubled, and the pop-up shows it.
TEST_F(HostProgram, SampleAccountSignsInForTheDayInTheActivityCentre)
{
    walkUntilServicesSay("sample-sign.txt", "sign.png", "zrnservices: signed in on day 1");
    std::unique_ptr<SdlImage> shot = image("sign.png");
    ASSERT_NE(shot, nullptr);
    // The reward pop-up's gold frame over the calendar.
    EXPECT_TRUE(near(shot->pixel(33, 600), Color4B(200, 160, 90, 255), 8)) << "the reward pop-up of the sign-in";
}

// The activity centre's login reward banner: the sample account's first login day is claimed.
TEST_F(HostProgram, SampleAccountClaimsItsFirstLoginDayInTheActivityCentre)
{
    walkUntilServicesSay("sample-login-reward.txt", "login-reward.png", "zrnservices: login reward of day 1 claimed");
}

// The meal-time energy at lunch on the services' clock: the activity centre's meal banner,
// its pane, and lunch's energy taken; the strip shows the energy grown.
TEST_F(HostProgram, MealEnergyWalkTakesLunchsEnergy)
{
    ChildProcess services;
    ChildProcess::Result run;
    ASSERT_NO_FATAL_FAILURE(walk(services, "meal-energy.txt", 800, "meal-energy.png", run, {"--clock", "12:30"}));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(services.waitForOutput("zrnservices: meal energy 30 taken: 116", 5s)) << services.output();
    std::unique_ptr<SdlImage> shot = image("meal-energy.png");
    ASSERT_NE(shot, nullptr);
    // The energy button greyed after its portion was taken, the vigour button still red.
    EXPECT_TRUE(near(shot->pixel(120, 880), Color4B(74, 74, 74, 255), 8)) << "the energy button is disabled";
    EXPECT_TRUE(near(shot->pixel(480, 880), Color4B(160, 58, 34, 255), 8)) << "the vigour button is enabled";
    EXPECT_EQ(services.stop(SIGTERM, 30s), 0) << services.output();
}

// The month cards from the activity centre: the sample account draws its 25 card's gold of the
// day, and the card's button greys as drawn.
TEST_F(HostProgram, MonthCardWalkDrawsTheOwnedCardsGold)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("month-card.txt", 800, "month-card.png"));

    std::unique_ptr<SdlImage> shot = image("month-card.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(near(shot->pixel(428, 712), Color4B(74, 74, 74, 255), 8)) << "the 25 card's gold is drawn";
}

// The recruit discount from the activity centre (the strip dragged to its banner): its pane's
// button leads to the recruit window, whose single draw carries the discount badge.
TEST_F(HostProgram, RecruitDiscountWalkLeadsToTheDiscountedBox)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("recruit-discount.txt", 820, "recruit-discount.png"));

    std::unique_ptr<SdlImage> shot = image("recruit-discount.png");
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(near(shot->pixel(100, 100), Color4B(74, 52, 36, 255), 8)) << "the recruit window's title bar";
    EXPECT_TRUE(near(shot->pixel(520, 805), Color4B(176, 48, 32, 255), 8)) << "the single draw's discount badge";
}

// From the equipment's debris page the sample account asks where to obtain a debris it lacks:
// the pop-up shows the debris's icon in its star's frame, the two ways with their rows, and its
// close button.
TEST_F(HostProgram, WhereToObtainShowsTheDebrisAndItsWays)
{
    ASSERT_NO_FATAL_FAILURE(walkThrough("where-to-obtain.txt", 760, "where-to-obtain.png"));

    std::unique_ptr<SdlImage> shot = image("where-to-obtain.png");
    ASSERT_NE(shot, nullptr);
    const Color4B icon = shot->pixel(106, 300);
    const Color4B row = shot->pixel(300, 600);
    const Color4B close = shot->pixel(240, 900);
    EXPECT_TRUE(near(icon, Color4B(139, 79, 192, 255), 8))
        << "the debris icon's frame: " << int(icon.r) << "," << int(icon.g) << "," << int(icon.b);
    EXPECT_TRUE(near(row, Color4B(58, 42, 30, 255), 8))
        << "the second way's row: " << int(row.r) << "," << int(row.g) << "," << int(row.b);
    EXPECT_TRUE(near(close, Color4B(160, 58, 34, 255), 8))
        << "the close button: " << int(close.r) << "," << int(close.g) << "," << int(close.b);
}
