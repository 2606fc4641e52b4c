/*
 * Drives a real engine frame by frame with a fixed time step and checks the order of component
 * hooks, message delivery, timers, destruction, transforms, scene loads, random ranges, services
 * and camera mapping. Most engine tests share a fixture: its recorder component writes hook names
 * into a journal, and a test compares that journal with the exact expected sequence. Scene loads
 * and destroys take effect at the end of a step, so a test asks for something, steps, and then
 * looks. Timer tests count frames rather than measure time, which keeps them independent of the
 * machine's speed.
 */
#include "platform/engine/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/camera.h"
#include "platform/engine/singleton.h"

namespace dawnforge {
namespace {

// Sixty steps make one second of unscaled time, so the expected frame numbers below can be worked
// out by hand.
constexpr double kFrame = 1.0 / 60.0;

// Writes every hook it receives into a shared journal as "<label>.<hook>".
class Recorder : public Component {
  public:
    // The journal is held by reference and is still written to from OnDisable and OnDestroy, so it
    // must outlive the engine that owns the component.
    Recorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Note("Quit"); }

  private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

// Member order matters: engine is declared last, so it is built after journal and log and
// destroyed before them. Hooks and log lines that arrive during its teardown still find both
// vectors alive.
struct EngineTest : ::testing::Test {
    EngineTest() : engine(EngineOptions{[this](std::string_view l) { log.emplace_back(l); }}) {}
    // Drops the result of Step, so a test that cares about the end of the run calls Step itself.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    std::vector<std::string> journal;
    std::vector<std::string> log;
    Engine engine;
};

TEST_F(EngineTest, SceneObjectsAwakeTogetherThenStartBeforeTheirFirstUpdate) {
    engine.RegisterScene("S", [this](Engine& e) {
        e.CreateObject("a").AddComponent<Recorder>(journal, "a");
        e.CreateObject("b").AddComponent<Recorder>(journal, "b");
    });
    // Only queues the load. Nothing is in the journal until a step has run the builder, and Start
    // has to wait for the step after that.
    engine.LoadScene("S");
    Frames(1);  // the load happens at the end of this frame
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    journal.clear();
    // Two frames show both halves of the rule: both Starts come before the first Update of either
    // object, and the second frame brings Updates but no further Start.
    Frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                                 "a.Update", "b.Update"}));
}

TEST_F(EngineTest, HideShowDestroyAndQuitCallTheirHooksInOrder) {
    GameObject& o = engine.CreateObject("o");
    o.AddComponent<Recorder>(journal, "o");
    GameObject& child = o.CreateChild("c");
    child.AddComponent<Recorder>(journal, "c");
    // Gets Awake, OnEnable and Start out of the way, so that the journal afterwards holds just
    // what the steps below cause.
    Frames(1);
    journal.clear();

    // Hiding the parent reaches the child as well, parent first, although the child's own active
    // flag is not touched.
    o.SetActive(false);
    Frames(1);  // hidden: no Update
    o.SetActive(true);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o.OnDisable", "c.OnDisable", "o.OnEnable", "c.OnEnable"}));
    journal.clear();

    engine.SetApplicationPaused(true);
    engine.SetApplicationPaused(false);
    // Destroy only marks the child. It still gets its Update in the coming frame, and OnDisable
    // and OnDestroy follow after the updates. No Start appears in that frame either: being shown
    // again does not repeat it.
    engine.Destroy(child);
    EXPECT_EQ(engine.Resolve(child.ref()), &child);  // still there until the frame ends
    Frames(1);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o.Pause", "c.Pause", "o.Resume", "c.Resume", "o.Update",
                                        "c.Update", "c.OnDisable", "c.OnDestroy"}));
    journal.clear();

    // Quit waits for the next step, which still updates, then sends Quit, OnDisable and OnDestroy
    // and returns false. Further steps keep returning false, so a caller's loop can rely on the
    // result.
    engine.Quit();
    EXPECT_FALSE(engine.Step(kFrame));
    EXPECT_EQ(journal,
              (std::vector<std::string>{"o.Update", "o.Quit", "o.OnDisable", "o.OnDestroy"}));
    EXPECT_FALSE(engine.Step(kFrame));
}

// The builder fills in references after AddComponent; Awake must already see them.
class NeedsWiring : public Component {
  public:
    int* target = nullptr;
    // Remembers what Awake found, since target itself is set by the time the test looks and would
    // prove nothing about the order.
    bool saw_target = false;
    void Awake() override { saw_target = target != nullptr; }
};

TEST_F(EngineTest, AwakeRunsAfterTheBuilderHasFilledInReferences) {
    int value = 0;
    NeedsWiring* in_scene = nullptr;
    engine.RegisterScene("S", [&](Engine& e) {
        // If AddComponent ran Awake at once inside a builder, target would still be null here,
        // because it is filled in on the next line.
        in_scene = &e.CreateObject("o").AddComponent<NeedsWiring>();
        in_scene->target = &value;
    });
    engine.LoadScene("S");
    Frames(1);
    EXPECT_TRUE(in_scene->saw_target);

    NeedsWiring* from_template = nullptr;
    // Unlike a scene load, this needs no frame: the builder runs and Awake follows before the call
    // returns.
    engine.Instantiate([&](GameObject& root) {
        from_template = &root.AddComponent<NeedsWiring>();
        from_template->target = &value;
    });
    EXPECT_TRUE(from_template->saw_target);  // awake when Instantiate returns
}

TEST_F(EngineTest, ComponentsOfHiddenObjectsAwakeWhenFirstShown) {
    GameObject* panel = nullptr;
    // Build holds back Awake until the lambda is done. By then the panel is hidden, so its
    // component stays asleep and the two frames below leave the journal empty.
    engine.Build([&] {
        panel = &engine.CreateObject("panel");
        panel->SetActive(false);
        panel->AddComponent<Recorder>(journal, "p");
    });
    Frames(2);
    EXPECT_TRUE(journal.empty());
    // The first showing makes up for everything missed: Awake and OnEnable, then Start and Update,
    // all by the end of one frame.
    panel->SetActive(true);
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

// Creates an object from inside Update, so the set of objects grows while a frame is running.
// done_ keeps it to a single spawn however many frames follow.
class Spawner : public Component {
  public:
    explicit Spawner(std::vector<std::string>& journal) : journal_(journal) {}
    void Update() override {
        if (done_) return;
        done_ = true;
        engine().CreateObject("late").AddComponent<Recorder>(journal_, "late");
    }

  private:
    std::vector<std::string>& journal_;
    bool done_ = false;
};

TEST_F(EngineTest, ObjectMadeDuringUpdateStartsNextFrame) {
    engine.CreateObject("s").AddComponent<Spawner>(journal);
    Frames(1);
    // The new object wakes within the frame that made it, but its Start and first Update are left
    // to the next one.
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    Frames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Awake", "late.OnEnable", "late.Start",
                                                 "late.Update"}));
}

// --- messages ---

class DamageTaker : public Component {
  public:
    // Handlers are registered in the constructor, so the component can receive messages as soon as
    // AddComponent returns. The string is what a sender must match; the member pointer supplies
    // the parameter type the value is checked against.
    DamageTaker() {
        OnMessage<&DamageTaker::SetDamage>("SetDamage");
        OnMessage<&DamageTaker::SetSpeed>("SetSpeed");
        OnMessage<&DamageTaker::GetDamage_Hit>("GetDamage_Hit");
        OnMessage<&DamageTaker::SetLastMonster>("SetLastMonster");
    }
    // Adds instead of assigning, so a message delivered twice would show: 7 sent twice would leave
    // 14.
    void SetDamage(int d) { damage += d; }
    void SetSpeed(float s) { speed = s; }
    void GetDamage_Hit(const std::array<int, 3>& hit) { last_hit = hit; }
    void SetLastMonster() { last = true; }
    int damage = 0;
    float speed = 0.0f;
    std::array<int, 3> last_hit{};
    bool last = false;
};

class OtherListener : public Component {
  public:
    // Uses a name that DamageTaker handles too, so one send has two receivers on the same object.
    OtherListener() { OnMessage<&OtherListener::SetDamage>("SetDamage"); }
    void SetDamage(int d) { got = d; }
    int got = 0;
};

TEST_F(EngineTest, MessagesReachEveryComponentThatHandlesTheName) {
    GameObject& o = engine.CreateObject("enemy");
    auto& taker = o.AddComponent<DamageTaker>();
    auto& other = o.AddComponent<OtherListener>();
    o.AddComponent<Recorder>(journal, "r");  // handles nothing

    // The result counts the handlers that took the value. Three components sit on the object, but
    // the recorder registered no handler, which leaves 2.
    EXPECT_EQ(o.SendMessage("SetDamage", 7), 2);
    EXPECT_EQ(taker.damage, 7);
    EXPECT_EQ(other.got, 7);
    EXPECT_EQ(o.SendMessage("SetSpeed", 3), 1);  // an int reaches a float parameter
    EXPECT_FLOAT_EQ(taker.speed, 3.0f);
    EXPECT_EQ(o.SendMessage("GetDamage_Hit", std::array<int, 3>{40, 1, 1}), 1);
    EXPECT_EQ(taker.last_hit, (std::array<int, 3>{40, 1, 1}));
    EXPECT_EQ(o.SendMessage("SetLastMonster"), 1);
    EXPECT_TRUE(taker.last);

    // Unknown names are ignored silently; a value of the wrong kind is ignored and logged.
    EXPECT_EQ(o.SendMessage("Break_Pot", 1), 0);
    EXPECT_TRUE(log.empty());
    // Both handlers of this name want an int, so both refuse the string: the result is 0, neither
    // value changes, and each refusal writes its own log line, hence 2.
    EXPECT_EQ(o.SendMessage("SetDamage", std::string("x")), 0);
    EXPECT_EQ(taker.damage, 7);
    EXPECT_EQ(log.size(), 2u);

    // A hidden object takes no messages, even with a matching name and type.
    o.SetActive(false);
    EXPECT_EQ(o.SendMessage("SetDamage", 1), 0);
    EXPECT_EQ(taker.damage, 7);
}

// --- timers ---

class TimerUser : public Component {
  public:
    // Both timers begin in Start, which runs in frame 1, so their waits are counted from that
    // frame. A field left at 0 means its timer did not fire, as the first frame has number 1.
    void Start() override {
        After(1.0, [this] { scaled_at = engine().frameCount(); });
        AfterUnscaled(1.0, [this] { unscaled_at = engine().frameCount(); });
    }
    uint64_t scaled_at = 0;
    uint64_t unscaled_at = 0;
};

TEST_F(EngineTest, ScaledTimersFollowTheTimeScaleUnscaledOnesDoNot) {
    struct Case {
        float scale;
        uint64_t scaled_frame;  // 0: never within the run
    };
    // Scaled waits in frames are 60 divided by the scale, plus the starting frame: 60 + 1 = 61, 30
    // + 1 = 31 and 40 + 1 = 41. At scale 0 game time stands still and the timer does not fire.
    for (const Case& c : {Case{1.0f, 61}, Case{2.0f, 31}, Case{1.5f, 41}, Case{0.0f, 0}}) {
        // A fresh engine per case starts the frame count and the time scale over.
        Engine e;
        auto& user = e.CreateObject("t").AddComponent<TimerUser>();
        e.SetTimeScale(c.scale);
        // 120 frames are two real seconds, enough for the slowest timer that is expected to fire,
        // at frame 61.
        for (int i = 0; i < 120; ++i) e.Step(kFrame);
        // Started on frame 1; one second is 60 frames at scale 1.
        EXPECT_EQ(user.scaled_at, c.scaled_frame) << "scale " << c.scale;
        EXPECT_EQ(user.unscaled_at, 61u) << "scale " << c.scale;
    }
}

class Chain : public Component {
  public:
    void Start() override {
        // The second wait is started from within the first one's callback, so timers must be able
        // to be added while others are firing.
        first = After(0.0, [this] {
            steps.push_back(engine().frameCount());
            After(0.5, [this] { steps.push_back(engine().frameCount()); });
        });
        // Would fire after about six frames, well inside the 60 the test runs, so a cancel that
        // failed would leave 999 among the steps.
        cancelled = After(0.1, [this] { steps.push_back(999); });
        CancelTimer(cancelled);
    }
    TimerId first, cancelled;
    std::vector<uint64_t> steps;
};

TEST_F(EngineTest, TimersChainNeverFireInTheirOwnFrameAndCanBeCancelled) {
    auto& chain = engine.CreateObject("c").AddComponent<Chain>();
    Frames(60);
    // A zero wait resumes on the next frame; the half second after that is 30 frames.
    EXPECT_EQ(chain.steps, (std::vector<uint64_t>{2, 32}));
}

// The counter lives in the test, not in the component, so it can still be read once the component
// is gone.
class CountsLater : public Component {
  public:
    explicit CountsLater(int& fired) : fired_(fired) {}
    void Start() override {
        After(1.0, [this] { ++fired_; });
        AfterUnscaled(1.0, [this] { ++fired_; });
    }

  private:
    int& fired_;
};

TEST_F(EngineTest, TimersOfADestroyedComponentNeverFire) {
    int fired = 0;
    GameObject& o = engine.CreateObject("t");
    o.AddComponent<CountsLater>(fired);
    const ObjectRef ref = o.ref();
    // This frame runs Start and so sets both timers. Without it there would be nothing pending to
    // drop when the object is destroyed.
    Frames(1);
    engine.Destroy(o);
    Frames(1);
    EXPECT_FALSE(ref);
    // Two seconds, well past the one second of both the scaled and the unscaled timer.
    Frames(120);  // the sanitizer build would also catch a call into the freed component
    EXPECT_EQ(fired, 0);
}

// --- destroy, handles, transforms ---

TEST_F(EngineTest, DelayedDestroyRunsInGameTimeAndTakesTheChildren) {
    GameObject& enemy = engine.CreateObject("enemy");
    GameObject& bar = enemy.CreateChild("hp");
    const ObjectRef enemy_ref = enemy.ref();
    const ObjectRef bar_ref = bar.ref();
    // Ties a component pointer to the handle of its object, so the reference turns false when that
    // object goes, even though the destroy was asked of the parent.
    ComponentRef<Recorder> rec(bar.ref(), &bar.AddComponent<Recorder>(journal, "bar"));

    engine.SetTimeScale(2.0f);
    // The delay counts scaled time: 5 game seconds at scale 2 are 2.5 real seconds, or 150 frames.
    // The checks at 149 and 151 leave a frame on either side for rounding in the summed steps.
    engine.Destroy(enemy, 5.0);  // 2.5 real seconds at double speed
    Frames(149);
    EXPECT_TRUE(enemy_ref);
    Frames(2);
    EXPECT_FALSE(enemy_ref);
    EXPECT_FALSE(bar_ref);
    EXPECT_FALSE(rec);
    EXPECT_EQ(engine.objectCount(), 0u);
    EXPECT_EQ(journal.back(), "bar.OnDestroy");

    // A new object in the freed slot is not mistaken for the old one.
    GameObject& reused = engine.CreateObject("new");
    EXPECT_FALSE(enemy_ref);
    EXPECT_TRUE(reused.ref());
}

TEST_F(EngineTest, ChildrenFollowTheirParent) {
    GameObject& hero = engine.CreateObject("hero");
    hero.transform().SetPosition({1.0f, 2.0f, 0.0f});
    GameObject& pos = hero.CreateChild("Bimpos");
    pos.transform().SetLocalPosition({0.24f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(pos.transform().position().x, 1.24f);
    // Moves only the parent. The child's world x goes from 1.24 to 2.24 while its local 0.24
    // stays.
    hero.transform().Translate({1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(pos.transform().position().x, 2.24f);

    // Attaching keeps the world position; the local one is then relative.
    GameObject& swing = engine.CreateObject("swing");
    swing.transform().SetPosition({3.0f, 2.0f, 0.0f});
    // World x stays 3.0, so the local x becomes 3.0 - 2.24 = 0.76.
    swing.transform().SetParent(&pos);
    EXPECT_FLOAT_EQ(swing.transform().localPosition().x, 3.0f - 2.24f);
    hero.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});  // facing left mirrors the children
    // The hero stands at x 2 and the swing hung one unit to its right, at 3. Mirrored about the
    // hero, it lands one unit to the left, at 1.
    EXPECT_FLOAT_EQ(swing.transform().position().x, 2.0f - 1.0f);
    swing.transform().SetParent(&swing);  // a cycle is refused
    EXPECT_EQ(swing.transform().parent(), &pos);
}

TEST_F(EngineTest, LastChangeGrowsWithEveryChangeOfTheObjectOrAbove) {
    GameObject& root = engine.CreateObject("root");
    GameObject& mid = root.CreateChild("mid");
    GameObject& leaf = mid.CreateChild("leaf");
    GameObject& elsewhere = engine.CreateObject("elsewhere");
    // One reference, taken before any change, is used throughout, so the counter is read from the
    // same transform even as its parents change.
    const Transform& t = leaf.transform();
    // The entries run in order and build on each other: the last undoes the re-parenting of the
    // one before it. Each must set something new, and the counter must strictly grow after every
    // one.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"own position",
         [&] {
             leaf.transform().SetLocalPosition({1.0f, 0.0f, 0.0f});
         }},
        {"own world position",
         [&] {
             leaf.transform().SetPosition({2.0f, 0.0f, 0.0f});
         }},
        {"own rotation", [&] { leaf.transform().SetLocalRotation(10.0f); }},
        {"own world rotation", [&] { leaf.transform().SetRotation(20.0f); }},
        {"own scale",
         [&] {
             leaf.transform().SetLocalScale({2.0f, 1.0f, 1.0f});
         }},
        {"parent's position",
         [&] {
             mid.transform().SetLocalPosition({0.0f, 1.0f, 0.0f});
         }},
        {"grandparent's scale",
         [&] {
             root.transform().SetLocalScale({-1.0f, 1.0f, 1.0f});
         }},
        {"grandparent's rotation", [&] { root.transform().SetRotation(5.0f); }},
        {"new parent", [&] { leaf.transform().SetParent(&elsewhere); }},
        {"back to the old one", [&] { leaf.transform().SetParent(&mid, false); }},
    };
    for (const auto& [what, change] : changes) {
        const uint64_t before = t.lastChange();
        change();
        EXPECT_GT(t.lastChange(), before) << what;
    }
    // Changes beside the object or below it leave it as it was.
    const uint64_t settled = t.lastChange();
    elsewhere.transform().SetLocalPosition({9.0f, 0.0f, 0.0f});
    leaf.CreateChild("below").transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
    EXPECT_EQ(t.lastChange(), settled);
}

// --- scenes ---

class SceneLoader : public Component {
  public:
    std::string next;
    void Update() override {
        // std::exchange empties next as it hands the name over, so the request is made once and
        // not again in later frames.
        if (!next.empty()) engine().LoadScene(std::exchange(next, ""));
    }
};

TEST_F(EngineTest, LoadReplacesTheSceneAtTheEndOfTheFrameExceptSurvivors) {
    std::vector<std::string> requests;
    // Hears of each request by name, even one for a scene that is not registered, as the last
    // check shows.
    engine.SetSceneRequestObserver([&](std::string_view n) { requests.emplace_back(n); });
    engine.RegisterScene("A", [this](Engine& e) {
        GameObject& manager = e.CreateObject("manager");
        manager.AddComponent<Recorder>(journal, "m");
        // Takes the manager out of the scene's lifetime: the later journal has no OnDisable or
        // OnDestroy for it.
        manager.DontDestroyOnLoad();
        e.CreateObject("a").AddComponent<SceneLoader>().next = "B";
        e.CreateObject("a2").AddComponent<Recorder>(journal, "a2");
    });
    engine.RegisterScene(
        "B", [this](Engine& e) { e.CreateObject("b").AddComponent<Recorder>(journal, "b"); });
    engine.LoadScene("A");
    Frames(1);
    journal.clear();
    Frames(1);  // a's Update asks for B; a2 still updates in this frame
    EXPECT_EQ(engine.sceneName(), "B");
    // The load does not cut the frame short: a2 updates after the request. Then the old scene is
    // taken down completely before the new one's objects awake. Object a is missing from the list
    // because its component records nothing.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"m.Start", "a2.Start", "m.Update", "a2.Update",
                                        "a2.OnDisable", "a2.OnDestroy", "b.Awake", "b.OnEnable"}));
    EXPECT_NE(engine.Find("manager"), nullptr);
    EXPECT_EQ(engine.Find("a"), nullptr);
    // The manager that survived and b.
    EXPECT_EQ(engine.objectCount(), 2u);

    // A name that is not registered: one clear line, the scene stays.
    engine.LoadScene("GDPR_DAWNFORGE");
    Frames(1);
    EXPECT_EQ(engine.sceneName(), "B");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("GDPR_DAWNFORGE"), std::string::npos);
    EXPECT_EQ(requests, (std::vector<std::string>{"A", "B", "GDPR_DAWNFORGE"}));
}

// --- random ---

TEST(RandomTest, WholeNumberRangesIncludeBothEnds) {
    Random r(7);
    bool saw_low = false, saw_high = false;
    // With 20 possible values, 2000 draws give each about 100 chances. The fixed seed makes the
    // outcome the same on every run.
    for (int i = 0; i < 2000; ++i) {
        const int v = r.Range(30, 49);
        ASSERT_GE(v, 30);
        ASSERT_LE(v, 49);
        saw_low |= v == 30;
        saw_high |= v == 49;
    }
    EXPECT_TRUE(saw_low && saw_high);
    EXPECT_EQ(r.Range(5, 5), 5);
    // Ends given the wrong way round are accepted and still yield a value from 1 to 3.
    const int swapped = r.Range(3, 1);
    EXPECT_TRUE(swapped >= 1 && swapped <= 3);
    // This range holds 2^32 values, one more than a 32-bit unsigned can count, so computing its
    // width in 32 bits would wrap to 0. The call is the test; the value does not matter.
    const int wide = r.Range(INT32_MIN, INT32_MAX);  // no overflow
    (void)wide;
}

TEST(RandomTest, FloatRangesStayInsideAndASeedRepeats) {
    // Two generators with the same seed are drawn from in step, so each pair of values must be
    // equal to the bit.
    Random a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        const float v = a.Range(-0.01f, 0.01f);
        ASSERT_GE(v, -0.01f);
        ASSERT_LE(v, 0.01f);
        ASSERT_EQ(v, b.Range(-0.01f, 0.01f));
    }
    EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
}

// --- services ---

class TestManager : public Component {};

// Registers itself in Awake, which is also what makes the static instance pointer point to it.
class FakeLobbyScreen : public Component, public ScreenSingleton<FakeLobbyScreen> {
  public:
    void Awake() override { RegisterInstance(this); }
};

TEST(ServiceTest, MadeOnceSurvivesLoadsAndIsGoneAtQuit) {
    {
        Engine engine;
        engine.RegisterScene("S", [](Engine&) {});
        EXPECT_EQ(engine.Service<TestManager>(), nullptr);  // looking never makes one
        // Makes an object to carry the component and names it after the type with a leading
        // underscore. A second call hands back the same component.
        TestManager* made = engine.EnsureService<TestManager>();
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->object().name(), "_TestManager");
        EXPECT_EQ(engine.EnsureService<TestManager>(), made);
        EXPECT_EQ(engine.Service<TestManager>(), made);
        // Loading an empty scene would clear ordinary objects, so getting the same pointer
        // afterwards proves that the service's object outlives scenes.
        engine.LoadScene("S");
        engine.Step(kFrame);
        EXPECT_EQ(engine.EnsureService<TestManager>(), made);
        engine.Shutdown();
        // After shutdown the call refuses to make a new service, so callers must be ready for null
        // during teardown.
        EXPECT_EQ(engine.EnsureService<TestManager>(), nullptr);
        EXPECT_EQ(engine.Service<TestManager>(), nullptr);
    }
    // A fresh run finds the one its scene already has.
    Engine engine;
    // The component is found by its type; its object does not have to bear the name EnsureService
    // would have given it.
    auto& placed = engine.CreateObject("DataManager").AddComponent<TestManager>();
    EXPECT_EQ(engine.EnsureService<TestManager>(), &placed);
}

TEST(ServiceTest, EachEngineHasItsOwnAndADestroyedOneIsNeverReturned) {
    Engine first;
    Engine second;
    TestManager* a = first.EnsureService<TestManager>();
    TestManager* b = second.EnsureService<TestManager>();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_EQ(first.Service<TestManager>(), a);
    // Registered by EnsureService, never unregistered: its object's end is what counts.
    first.Destroy(a->object());
    // The destroy is carried out by this step; the other engine is not stepped and keeps its own
    // service.
    first.Step(kFrame);
    EXPECT_EQ(first.Service<TestManager>(), nullptr);
    EXPECT_EQ(second.Service<TestManager>(), b);
}

TEST(ServiceTest, ScreenIsReachableWhileItsSceneLasts) {
    Engine engine;
    engine.RegisterScene("3_Lobby",
                         [](Engine& e) { e.CreateObject("ui").AddComponent<FakeLobbyScreen>(); });
    engine.RegisterScene("4_Shop", [](Engine&) {});
    engine.LoadScene("3_Lobby");
    engine.Step(kFrame);
    FakeLobbyScreen* lobby = engine.Service<FakeLobbyScreen>();
    ASSERT_NE(lobby, nullptr);
    EXPECT_EQ(&lobby->object(), engine.Find("ui"));
    EXPECT_EQ(ScreenSingleton<FakeLobbyScreen>::instance, lobby);
    engine.LoadScene("4_Shop");
    // Replaces the lobby scene. Its object goes with it, and both ways of reaching the screen must
    // then give null rather than a stale pointer.
    engine.Step(kFrame);
    EXPECT_EQ(engine.Service<FakeLobbyScreen>(), nullptr);
    EXPECT_EQ(ScreenSingleton<FakeLobbyScreen>::instance, nullptr);
}

TEST(ServiceTest, AComponentBuiltAloneFindsNoService) {
    FakeLobbyScreen alone;
    // Awake is called by hand on an object on the stack. Registering works without an engine,
    // while Service has none to ask and returns null.
    alone.Awake();  // what a test or a tool does without an engine
    EXPECT_EQ(ScreenSingleton<FakeLobbyScreen>::instance, &alone);
    EXPECT_FALSE(alone.attached());
    EXPECT_EQ(alone.Service<FakeLobbyScreen>(), nullptr);
}

TEST(CameraTest, ScreenPointsMapThroughTheOrthographicView) {
    Engine engine;
    auto& cam = engine.CreateObject("cam").AddComponent<Camera>();
    // Half the height of the view in world units, so 4 units cover 1280 pixels, which is 320
    // pixels per unit.
    cam.orthographicSize = 2.0f;
    cam.transform().SetPosition({5.0f, 1.0f, -10.0f});
    const Vec2 centre = cam.ScreenToWorld({360.0f, 640.0f});
    EXPECT_FLOAT_EQ(centre.x, 5.0f);
    EXPECT_FLOAT_EQ(centre.y, 1.0f);
    // Screen y runs downwards, so pixel 0 is the top edge: 1 + 2 = 3. Horizontally the middle is
    // 360 pixels away, and 360 / 320 = 1.125 units.
    const Vec2 top_left = cam.ScreenToWorld({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(top_left.y, 3.0f);           // half height above the centre
    EXPECT_FLOAT_EQ(top_left.x, 5.0f - 1.125f);  // 360 px at 1280 px per 4 units
    const Vec2 back = cam.WorldToScreen(top_left);
    // Compared with an absolute tolerance, because a relative one would allow next to nothing
    // around an expected value of zero.
    EXPECT_NEAR(back.x, 0.0f, 1e-3);
    EXPECT_NEAR(back.y, 0.0f, 1e-3);
}

}  // namespace
}  // namespace dawnforge
