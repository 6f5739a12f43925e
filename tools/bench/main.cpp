// diner-bench: how fast and how small the game is (docs/architecture.md has the budgets). Drawing needs a display;
// `xvfb-run -a build/release/diner-bench` measures it on software OpenGL.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <fstream>

#include "bench/Recorder.h"
#include "drive/Script.h"
#include "drive/bot/Player.h"
#include "engine/base/Strings.h"
#include "engine/draw/Renderer.h"
#include "engine/ui/Ui.h"
#include "level/GameUI.h"
#include "level/customers/LevelNPCMgr.h"
#include "level/customers/NPCVO.h"

namespace bench {
namespace {

constexpr int kBusiestLevel = 40;
/// Five seconds: short enough for all four customers to stay.
constexpr int kFrames = 300;
constexpr double kFrameMilliseconds = 1000.0 / 60;

template <class Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ResidentMegabytes() {
    double pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

/// The game without its tutorial, with the levels before the busiest one passed.
class Game : public drive::Session {
public:
    Game() {
        printer = [](const std::string&) {};
    }

    void Run(const std::string& lines) {
        drive::Script script(*this, DINER_SOURCE_DIR "/tests/scenarios/common");
        if (!script.Run(lines, "bench")) throw drive::Failure(engine::Join(script.Complaints(), "\n"));
    }

    void Prepare() {
        Run(engine::Format("options --set LoadingGameUI.levelOpen={0}\ninclude no-guidance.drive", kBusiestLevel - 1));
    }

    void FillAllSeats() {
        Prepare();
        Run("include map.drive\ninclude next-level.drive\ncook 15 1");
        const auto& seats = GameUI::Instance()->npcMgr->GetAllNpcVO();
        const auto seated = [](const auto& seat) { return seat->state == NPCState::WAIT; };
        while (!std::ranges::all_of(seats, seated)) {
            if (!drive::PlayFor(*this, 1.0f, 1.0f).screen.empty()) throw drive::Failure("the seats never fill");
        }
    }
};

/// A real window without vertical sync.
class Window {
public:
    Window() {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("diner-bench", 0, 0, 1280, 720, 0);
        renderer = engine::Renderer::ForWindow(window, false);
    }
    ~Window() {
        renderer.reset();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void Draw() const { renderer->DrawFrame(); }

    double DrawnFrame(Game& game) const {
        return Milliseconds([&] {
            game.Step();
            Draw();
        });
    }

private:
    SDL_Window* window;
    std::unique_ptr<engine::Renderer> renderer;
};

// First, while the process has opened no window: the driver's memory is what counts here.
void Campaign(benchmark::State& state) {
    for (auto _ : state) Game().Run("campaign");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}

void FiftyLevels(benchmark::State& state) {
    Game game;
    game.Prepare();
    game.Run("include map.drive");
    int played = 0;
    for (auto _ : state) {
        game.Run("give 3 30\ntap MenuUI/Map2/Level/Level19/Level\ntap LevelInfoUI/StartBtn\nwait 1");
        if (game.IsShown("BuyTipsUI")) game.Run("back\nwait 1");
        if (game.IsShown("LevelInfoUI") && !game.IsShown("LoadingUI")) game.Run("tap LevelInfoUI/StartBtn");
        game.Run("play");
        while (!game.IsShown("MenuUI") || game.Screens().size() > 1) game.Run("back\nwait 2");
        if (++played == 10 || played == 50)
            state.counters[engine::Format("MB_after_{0}", played)] = ResidentMegabytes();
    }
}

void FrameWithoutDrawing(benchmark::State& state) {
    Game game;
    game.FillAllSeats();
    for (auto _ : state) game.Step();
}

void DrawnFrame(benchmark::State& state) {
    Game game;
    game.FillAllSeats();
    const Window window;
    window.DrawnFrame(game);
    double drawn = 0, bare = 0;
    for (auto _ : state) {
        // Recording costs a little, which counts against the game.
        double frame = 0;
        RecordBatches([&] { frame = window.DrawnFrame(game); });
        state.SetIterationTime(frame / 1000);
        drawn += frame;
        bare += Milliseconds(ReplayBatches);
    }
    state.counters["bare_ms"] = bare / static_cast<double>(state.iterations());
    state.counters["ratio"] = drawn / bare;
    state.counters["quads"] = RecordedQuads();
}

/// As on the desktop, a frame that is done early waits for its turn.
void StartToTitle(benchmark::State& state) {
    for (auto _ : state) {
        Game game;
        std::optional<Window> window;
        double total = Milliseconds([&] {
            window.emplace();
            game.Start();
        });
        while (!game.IsShown("LoginUI")) total += std::max(kFrameMilliseconds, window->DrawnFrame(game));
        state.SetIterationTime(total / 1000);
    }
}

/// The longest frame after each tap, in a tour that opens every screen for the first time.
void FirstOpenings(benchmark::State& state) {
    static constexpr std::pair<const char*, bool> tour[] = {{"LoginUI/StartBtn", false},
                                                            {"MenuUI/ChapterBtn", true},
                                                            {"MenuUI/UpgradeBtn", true},
                                                            {"MenuUI/RoleBtn", true},
                                                            {"MenuUI/CollectBtn", true},
                                                            {"MenuUI/BookBtn", true},
                                                            {"MenuUI/ShopBtn", true},
                                                            {"MenuUI/FundBtn", true},
                                                            {"MenuUI/GiftBtn", true},
                                                            {"MenuUI/EndlessBtn", true},
                                                            {"MenuUI/NextArrow/../Level", false},
                                                            {"LevelInfoUI/StartBtn", false},
                                                            {"GameUI/PauseBtn", true}};
    Game game;
    game.Prepare();
    // As on the desktop, the window is there from the start, so the boot's frames are drawn with whatever the boot
    // prepares behind its bar.
    const Window window;
    game.Host().present = [&window] { window.Draw(); };
    game.Run("include title.drive");
    game.Host().present = nullptr;
    window.DrawnFrame(game);
    for (auto _ : state) {
        double worst = 0;
        for (const auto& [button, goBack] : tour) {
            const auto before = game.Screens();
            const engine::Vec2 point = engine::Ui::CentreOf(*game.At(button));
            engine::Ui::FeedPointerDown(point);
            engine::Ui::FeedPointerUp(point);
            double longest = 0;
            for (int frame = 0; frame < 120; ++frame) {
                const double milliseconds = window.DrawnFrame(game);
                if (!game.IsShown("LoadingUI")) longest = std::max(longest, milliseconds);
            }
            game.Wait(10);
            if (game.Screens() == before) throw drive::Failure(engine::Format("{0} opens nothing", button));
            // The endless level's dialog and the next level's are one screen: its figure is that of its first opening.
            state.counters.try_emplace(game.Screens().back()->Name() + "_ms", longest);
            worst = std::max(worst, longest);
            if (goBack) game.Run("back\nwait 1");
        }
        state.SetIterationTime(worst / 1000);
    }
}

BENCHMARK(Campaign)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(FiftyLevels)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(FrameWithoutDrawing)->Iterations(kFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(StartToTitle)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(DrawnFrame)->Iterations(kFrames)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(FirstOpenings)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
}  // namespace bench

BENCHMARK_MAIN();
