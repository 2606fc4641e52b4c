// The headless frame loop under a busy battle's load: 1,000 live objects with one
// component each, and 200 physics bodies in contact (stacked boxes on a floor, each with a
// trigger sensor overlapping its neighbours).
#include <benchmark/benchmark.h>

#include "platform/engine/engine.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/physics/rigidbody_2d.h"

namespace dawnforge {
namespace {

class Walker : public Component {
  public:
    void Update() override {
        Vec3 p = transform().position();
        p.x += 0.01f * engine().deltaTime();
        transform().SetPosition(p);
        ++frames;
    }
    int frames = 0;
};

class Counter : public Component {
  public:
    void OnTriggerEnter2D(GameObject&) override { ++contacts; }
    int contacts = 0;
};

void BuildLoad(Engine& engine, bool allow_sleep) {
    Physics2D::Of(engine).world().SetAllowSleeping(allow_sleep);
    engine.Build([&] {
        for (int i = 0; i < 1000; ++i) {
            GameObject& o = engine.CreateObject("walker");
            o.transform().SetPosition({static_cast<float>(i % 50), 20.0f + i / 50, 0.0f});
            o.AddComponent<Walker>();
        }
        GameObject& floor = engine.CreateObject("floor");
        floor.SetTag("Floor");
        floor.transform().SetPosition({2.4f, -0.12f, 0.0f});
        floor.AddComponent<BoxCollider2D>().SetSize({20.0f, 0.24f});
        for (int i = 0; i < 200; ++i) {
            GameObject& o = engine.CreateObject("coin");
            o.SetTag("Gold");
            o.transform().SetPosition({(i % 20) * 0.25f, 0.13f + (i / 20) * 0.25f, 0.0f});
            auto& rb = o.AddComponent<Rigidbody2D>();
            rb.SetFixedRotation(true);
            o.AddComponent<BoxCollider2D>().SetSize({0.24f, 0.24f});
            GameObject& sensor = o.CreateChild("sensor");
            auto& s = sensor.AddComponent<CircleCollider2D>();
            s.SetRadius(0.2f);
            s.SetTrigger(true);
            sensor.AddComponent<Counter>();
        }
    });
}

void FrameLoop(benchmark::State& state) {
    Engine engine;
    BuildLoad(engine, state.range(0) != 0);
    for (int i = 0; i < 120; ++i) engine.Step(1.0 / 60.0);  // let the stacks settle
    for (auto _ : state) engine.Step(1.0 / 60.0);
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["bodies"] = static_cast<double>(Physics2D::Of(engine).bodyCount());
    state.counters["contacts"] =
        static_cast<double>(Physics2D::Of(engine).world().GetContactCount());
}
// Arg 1: bodies may sleep once at rest (the game's setting); 0: all 200 stay awake.
BENCHMARK(FrameLoop)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dawnforge
