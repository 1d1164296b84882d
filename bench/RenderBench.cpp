// Drawing one frame of a busy room in the desktop window: 500 sprites, 200 live particles and a screen
// canvas full of gauges and rich texts, in SDL's software renderer. Goal: under 4 ms a frame under a
// virtual display (`xvfb-run -a build/bench/RenderBench`), and no allocation per frame once the text
// caches are warm. Without a display it skips.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/selka/DesktopPlay.h"
#include "engine/EngineServices.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlWindow.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/AllocationCounter.h"

namespace {

constexpr int kSprites = 500;
constexpr int kSpriteColumns = 20;
constexpr int kParticles = 200;
constexpr int kGauges = 40;
constexpr int kTexts = 30;

void ReportAllocations(benchmark::State& state, const engine::AllocationCounter& allocations) {
    state.counters["allocs_per_iteration"] =
        static_cast<double>(allocations.count()) / static_cast<double>(state.iterations());
}

void AddMainCamera() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag(std::string(engine::Camera::kMainCameraTag));
    eye->transform().SetPosition({0.0f, 0.0f, -10.0f});
    eye->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
}

// A grid over the camera's view (5.6 x 10 units), of a few sprite names so that the colours vary.
void AddSprites() {
    for (int i = 0; i < kSprites; ++i) {
        engine::GameObject* object = engine::GameObject::Create("Sprite_" + std::to_string(i));
        const float x = -2.7f + 0.28f * static_cast<float>(i % kSpriteColumns);
        const float y = -4.8f + 0.38f * static_cast<float>(i / kSpriteColumns);
        object->transform().SetPosition({x, y, 0.0f});
        auto* sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite->sprite = "Map_Item_" + std::to_string(i % 7);
        sprite->size = {0.3f, 0.3f};
    }
}

// Long-lived and still, so that all of them stay alive for every frame drawn.
void AddParticles() {
    auto* particles = engine::GameObject::Create("Particles")->AddComponent<engine::ParticleSystem>();
    particles->main.maxParticles = kParticles;
    particles->main.startLifetime = 1000.0f;
    particles->main.startSpeed = 0.0f;
    particles->main.startSize = 0.2f;
    particles->emission.enabled = false;
    particles->shape.radius = 2.5f;
    particles->Emit(kParticles);
}

engine::GameObject* Place(const std::string& name, engine::GameObject& canvas, engine::Vector2 lowerLeft,
                          engine::Vector2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, &canvas);
    engine::RectTransform& rect = engine::RectTransform::Of(*object);
    rect.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    rect.SetPivot({0.0f, 0.0f});
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(lowerLeft);
    return object;
}

void AddFullCanvas() {
    auto* canvas = engine::GameObject::Create("MainUI_Root")->AddComponent<engine::Canvas>();
    engine::GameObject& root = canvas->gameObject();
    for (int i = 0; i < kGauges; ++i) {
        const engine::Vector2 corner{40.0f + 250.0f * static_cast<float>(i % 4), 60.0f + 45.0f * (i / 4.0f)};
        auto* gauge =
            Place("Gauge_" + std::to_string(i), root, corner, {220.0f, 36.0f})->AddComponent<engine::Image>();
        gauge->SetFillAmount(static_cast<float>(i % 10) / 10.0f + 0.05f);
    }
    for (int i = 0; i < kTexts; ++i) {
        const engine::Vector2 corner{40.0f + 500.0f * static_cast<float>(i % 2),
                                     1000.0f + 55.0f * (i / 2.0f)};
        auto* text =
            Place("Text_" + std::to_string(i), root, corner, {480.0f, 50.0f})->AddComponent<engine::Text>();
        text->SetText("Room " + std::to_string(i) + ": <color=#FF8040>" + std::to_string(i * 125) +
                      "</color> scrap");
    }
}

void DrawBusyRoom(benchmark::State& state) {
    if (!selka::HasDisplay()) {
        state.SkipWithError("no display: run it under xvfb-run -a");
        return;
    }
    // Left to itself SDL would show the software renderer's frames through an OpenGL texture, which a
    // virtual display runs on the CPU as well: the frame would be drawn twice over.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    engine::Application::Reset();
    engine::Runtime runtime;
    engine::EngineServices services(runtime);
    AddMainCamera();
    AddSprites();
    AddParticles();
    AddFullCanvas();
    runtime.RunFrames(2);
    std::string error;
    engine::SdlWindow::Options options;
    options.vsync = false;
    std::unique_ptr<engine::SdlWindow> window = engine::SdlWindow::Open(options, error);
    if (window == nullptr) {
        state.SkipWithError(("no window: " + error).c_str());
        return;
    }
    window->DrawFrame();
    engine::AllocationCounter allocations;
    for (auto _ : state) {
        window->DrawFrame();
    }
    ReportAllocations(state, allocations);
}

BENCHMARK(DrawBusyRoom)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
