// A busy battle frame on the software renderer: 50 figures, 300 coins, 100 damage numbers
// and a full HUD on the 720 x 1280 canvas, drawn into an off-screen surface.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/camera.h"
#include "platform/engine/engine.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/slider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/ui_builder.h"
#include "platform/ui/ui_system.h"

namespace dawnforge {
namespace {

void BuildBusyBattle(Engine& engine) {
    GameObject& cam = engine.CreateObject("Main Camera");
    cam.AddComponent<Camera>().orthographicSize = 1.6f;
    for (int i = 0; i < 30; ++i) {
        GameObject& t = engine.CreateObject("tile");
        // Lays the tiles out as ten columns by three rows, 0.24 apart: tile 23 is column 3, row 2,
        // at x -0.28 and y -1.78.
        t.transform().SetPosition({-1.0f + 0.24f * static_cast<float>(i % 10),
                                   -1.3f - 0.24f * static_cast<float>(i / 10), 0});
        auto& s = t.AddComponent<SpriteRenderer>();
        s.spriteName = "tile_2";
    }
    for (int i = 0; i < 50; ++i) {
        GameObject& f = engine.CreateObject("monster");
        // The figures stand only 0.036 apart but are 0.3 wide, so they overlap heavily and the
        // frame blends many layers.
        f.transform().SetPosition(
            {-0.9f + 0.036f * static_cast<float>(i), -1.0f + 0.01f * static_cast<float>(i % 7), 0});
        auto& s = f.AddComponent<SpriteRenderer>();
        s.drawFigure = true;
        s.figure.kind = i == 0 ? FigureKind::kHero : FigureKind::kMonster;
        s.figure.index = i % 6;
        // The test for 17 comes first, so figures 0, 17 and 34 get rank 2, then 9, 18, 27, 36 and
        // 45 get rank 1, and the other 42 stay at 0.
        s.figure.rank = i % 17 == 0 ? 2 : (i % 9 == 0 ? 1 : 0);
        s.size = {0.3f, 0.3f};
        // Eight walk phases, from 0 to 0.875, mixed with attack on every fifth figure and hit on
        // every eleventh, keep the crowd from sharing one pose. Figure 0, the hero, has both
        // attack and hit set.
        s.pose.walk = static_cast<float>(i % 8) / 8.0f;
        s.pose.attack = i % 5 == 0 ? 0.5f : 0.0f;
        s.pose.hit = i % 11 == 0 ? 1.0f : 0.0f;
    }
    for (int i = 0; i < 300; ++i) {
        GameObject& c = engine.CreateObject("coin");
        // Multiplying by 37 scatters the heights without a random source, so the scene is the same
        // in every run. Coin 3 gives 111 % 100 = 11 and a y of -0.567; any 100 coins in a row get
        // 100 different heights.
        c.transform().SetPosition({-0.9f + 0.006f * static_cast<float>(i),
                                   -0.6f + 0.3f * static_cast<float>((i * 37) % 100) / 100.0f, 0});
        auto& s = c.AddComponent<SpriteRenderer>();
        s.spriteName = i % 10 == 0 ? "pickup_gem" : "pickup_coin";
        s.size = {0.08f, 0.08f};
        s.sortingOrder = 5;
    }
    for (int i = 0; i < 100; ++i) {
        GameObject& d = engine.CreateObject("Text_Damage");
        d.transform().SetPosition({-0.8f + 0.016f * static_cast<float>(i),
                                   0.2f + 0.004f * static_cast<float>(i % 25), 0});
        auto& t = d.AddComponent<WorldText>();
        // No two texts are alike, so each number has to be laid out for itself: 7 gives 1259
        // inside the colour codes at size 40, and 8 gives a plain 204 at size 30.
        t.text = i % 7 == 0 ? "[FF9A2E]" + std::to_string(1000 + i * 37) + "[-]"
                            : std::to_string(100 + i * 13);
        t.fontSize = i % 7 == 0 ? 40 : 30;
    }
    // The HUD: currency bar, stage bar, skill and potion buttons, joystick, pause.
    Panel& hud =
        ui::AddPanel(engine, nullptr, "UI_NORMAL", Panel::Style::kNone, Anchor::kStretch, {}, {});
    // The HUD root is the parent of the pieces added below, directly or through the top bar.
    GameObject* h = &hud.object();
    Panel& top =
        ui::AddPanel(engine, h, "UI_TOPFORM", Panel::Style::kInset, Anchor::kTop, {}, {720, 96});
    const char* icons[] = {"Icon_Gold", "Icon_Gem", "Icon_Bosscoin"};
    for (int i = 0; i < 3; ++i) {
        ui::AddSprite(engine, &top.object(), icons[i], icons[i], Anchor::kLeft,
                      {16.0f + 200.0f * i, 0}, {48, 48});
        ui::AddLabel(engine, &top.object(), "Label", "123,456", Anchor::kLeft,
                     {70.0f + 200.0f * i, 0}, {130, 40});
    }
    ui::Add<ProgressBar>(engine, h, "Stage_Bar", Anchor::kTop, {0, 110}, {600, 24}).value = 0.4f;
    ui::AddSprite(engine, h, "Head", "C1", Anchor::kTop, {-60, 104}, {40, 40});
    ui::AddButton(
        engine, h, "topause", "II", Anchor::kTopRight, {-16, 150}, {88, 88}, [] {},
        Panel::Style::kSecondary);
    for (int i = 0; i < 4; ++i) {
        Sprite& s =
            ui::AddSprite(engine, h, ui::ButtonName("toskill", i), "S" + std::to_string(i + 1),
                          Anchor::kBottomRight, {-16.0f - 104.0f * i, -24}, {96, 96});
        // The four buttons are filled to 0.25, 0.5, 0.75 and 1, so partly and fully filled sprites
        // are both drawn.
        s.fillAmount = 0.25f * (i + 1);
        s.fillDirection = FillDirection::kVertical;
    }
    ui::AddSprite(engine, h, "topotion", "potion", Anchor::kBottomRight, {-16, -140}, {96, 96});
    ui::Add<Joystick>(engine, h, "Joystick", Anchor::kBottomLeft, {24, -24}, {280, 120});
    ui::Add<ProgressBar>(engine, h, "Hp_Bar", Anchor::kBottom, {0, -160}, {300, 20}).value = 0.8f;
    ui::AddLabel(engine, h, "Label_Time", "[FFCC33]1:23[-]", Anchor::kTop, {0, 150}, {200, 50},
                 Label::kHeader);
}

void BM_BusyBattleFrame(benchmark::State& state) {
    // SDL reads this hint when a texture is created, so it has to be set before anything is drawn;
    // "1" asks for linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    TTF_Init();
    {
        // The inner block destroys these objects before TTF_Quit and SDL_DestroyRenderer run,
        // while the renderer they draw with still exists. Within it, draw goes before the sprites
        // it was given.
        SpriteFactory sprites;
        SdlRenderer draw(renderer, sprites);
        Engine engine;
        engine.Build([&] { BuildBusyBattle(engine); });
        // The engine steps once and not again, so the timed loop repeats the same scene and
        // contains no game update.
        engine.Step(1.0 / 60.0);
        UiDrawList list;
        UiSystem& ui = engine.GetSystem<UiSystem>();
        // Three untimed frames let first-use work, such as drawing the sprites, happen before
        // timing starts.
        for (int warm = 0; warm < 3; ++warm) {
            ui.BuildDrawList(list);
            draw.Draw(list);
        }
        for (auto _ : state) {
            SDL_SetRenderDrawColor(renderer, 20, 24, 51, 255);
            SDL_RenderClear(renderer);
            ui.BuildDrawList(list);
            draw.Draw(list);
            draw.EndFrame();
            // SDL may queue draw calls until the present, so it belongs inside the timed loop.
            SDL_RenderPresent(renderer);
        }
        state.counters["commands"] = static_cast<double>(list.commands.size());
    }
    TTF_Quit();
    // The renderer draws into the surface, so it must go first.
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_BusyBattleFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace dawnforge
