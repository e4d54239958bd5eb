/*
 * Runs the real game on the fakes, with time and chance in the test's hands. Input and waiting
 * both end in `wait`, which moves the clock and steps the stage frame by frame, while the queries
 * walk the running scene or read the fakes' records. A restart drops the engine and all that was
 * not flushed, then builds a new engine on the same fakes. Problems are gathered from the log
 * throughout, and the destructor fails the test if any are left.
 */
#include "tests/support/GameTest.h"

#include "Classes/shell/GameApplication.h"

#include <algorithm>
#include <ctime>
#include <utility>

namespace engine {

void PrintTo(Point point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

void PrintTo(Size size, std::ostream* out) {
    *out << size.width << " by " << size.height;
}

void PrintTo(Scale scale, std::ostream* out) {
    PrintTo(Point{scale.x, scale.y}, out);
}

} // namespace engine

namespace pet {

testing::Matcher<Point> isNear(Point expected, float tolerance) {
    return testing::AllOf(
        testing::Field("x", &Point::x, testing::FloatNear(expected.x, tolerance)),
        testing::Field("y", &Point::y, testing::FloatNear(expected.y, tolerance)));
}

GameTest::GameTest() {
    // Comes first, so that problems logged during the launch below are caught too. The clock is
    // also set before an engine can ask for it.
    setLogSink([this](Severity severity, std::string_view line) {
        (severity == Severity::Problem ? problems : logLines).emplace_back(line);
    });
    setClock(2026, 6, 15, 10, 30);
    restart();
}

GameTest::~GameTest() {
    // The engine goes while the sink still listens, so problems logged as it shuts down count. The
    // sink is then removed because it captures `this`.
    engine.reset();
    setLogSink({});
    EXPECT_THAT(problems, IsEmpty());
}

void GameTest::restartWithoutLaunch(Size viewPixels) {
    // The old engine must go before the state is reset, or its shutdown would act on the fresh
    // state.
    engine.reset();
    globals = {};
    // Forgets what was written but not flushed, as the end of a process would.
    disk.values = disk.flushed;
    speaker = {};
    // Only the calls are cleared. Answers and the language stay, so a test can set them before it
    // restarts.
    phone.calls.clear();
    engine.emplace(Platform{display, speaker, disk, phone, PET_PANDA_RESOURCES, "/writable",
                            [this] { return nextRandom(); }, [this] { return clock; }});
    stage().view = View{"test", viewPixels};
    initPetPanda(nullptr);
}

void GameTest::restart(Size viewPixels) {
    restartWithoutLaunch(viewPixels);
    application().launch();
    // Without a scene this only takes the two steps that bring in the one the launch chose.
    enter(nullptr);
}

void GameTest::enter(Screen screen, const Values& values) {
    // Stored before `sceneOf` builds the screen, so that the screen can read the values while it
    // is built.
    put(values);
    enter(sceneOf(screen));
}

void GameTest::enter(ScenePtr scene) {
    if (scene) {
        // Lets a switch under way finish before the next one is asked for.
        waitUntil([] { return !stage().isSwitching(); });
        stage().replaceScene(std::move(scene));
    }
    // One step switches, and the next starts the new scene's clocks.
    stage().step(0);
    stage().step(0);
}

void GameTest::put(const Values& values) {
    // Goes into both maps, so the game reads the value at once and it also survives a restart.
    for (const auto& [key, value] : values)
        disk.values[key] = disk.flushed[key] = value;
}

void GameTest::wait(float seconds) {
    // Rounds to whole frames: 1.1 s is 66 steps, and less than half a frame is none.
    for (long left = std::lround(seconds / frame); left > 0; --left) {
        // The clock moves before the step, so code that runs in the step sees the new time.
        clock += std::chrono::microseconds(16'667);
        stage().step(frame);
    }
}

bool GameTest::waitUntil(const std::function<bool()>& isDone, float atMost) {
    // The condition is tested before each step, so one that already holds takes no time. The
    // default 10 s allow 600 steps.
    for (long left = std::lround(atMost / frame); !isDone(); --left) {
        if (left == 0) {
            ADD_FAILURE() << "waited " << atMost << " s in vain, on \"" << screenName() << '"';
            return false;
        }
        step();
    }
    return true;
}

bool GameTest::waitForScreen(const std::string& name, float atMost) {
    SCOPED_TRACE("waiting for " + name);
    return waitUntil([&] { return screenName() == name; }, atMost);
}

void GameTest::setClock(int year, int month, int day, int hour, int minute) {
    std::tm local{};
    // `std::tm` counts years from 1900 and months from 0, so June 2026 is 126 and 5.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // A negative value lets `mktime` work out whether summer time applies on that date.
    local.tm_isdst = -1;
    clock = std::chrono::system_clock::from_time_t(std::mktime(&local));
}

void GameTest::roll(const std::vector<std::uint32_t>& numbers) {
    // Replaces any numbers left from an earlier call.
    rolls.assign(numbers.begin(), numbers.end());
}

std::uint32_t GameTest::nextRandom() {
    // Chosen numbers go first. The generator behind them has its default seed, so each test sees
    // the same sequence on every run.
    if (rolls.empty())
        return static_cast<std::uint32_t>(dice());
    const std::uint32_t number = rolls.front();
    rolls.pop_front();
    return number;
}

void GameTest::touch(TouchPhase phase, const std::vector<Finger>& fingers) {
    stage().touches(phase, fingers);
    step();
}

void GameTest::tap(Point at) {
    press(at);
    lift(at);
}

void GameTest::tap(const std::string& picture) {
    tap(centreOf(sprite(picture)));
}

void GameTest::slide(Point from, Point to, int moves) {
    // Starts at 1 because the finger is already at `from`. Ten moves from (500, 100) to (500, 300)
    // begin at (500, 120) and end on the target.
    for (int move = 1; move <= moves; ++move)
        slide(from + (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
}

void GameTest::drag(Point from, Point to, int moves) {
    press(from);
    slide(from, to, moves);
    lift(to);
}

void GameTest::pressBack() {
    stage().keyReleased(backKey);
    step();
}

std::string GameTest::screenName() const {
    // The empty name keeps `waitForScreen` from succeeding before the transition is over.
    return stage().isSwitching() ? "" : stage().runningScene()->name();
}

std::vector<Node*> GameTest::nodes() const {
    std::vector<Node*> found;
    stage().runningScene()->listInto(found);
    return found;
}

bool GameTest::canBeSeen(const Node& node) {
    // A menu's opacity is checked apart from the item's own, so an item in a fully transparent
    // menu counts as unseen. Only the direct parent is looked at.
    const auto* menu = dynamic_cast<const Menu*>(node.parent());
    if (!node.isShown() || node.opacity() == 0 || (menu && menu->opacity() == 0))
        return false;
    // Measured in the window, so a node scaled down to under one point or moved outside does not
    // count.
    const Rect box = node.toWindow()(Rect{{}, node.size()});
    return box.size.width >= 1 && box.size.height >= 1 && box.meets({{}, windowSize()});
}

std::vector<Sprite*> GameTest::sprites(const std::string& prefix) const {
    std::vector<Sprite*> found = all<Sprite>();
    std::erase_if(found, [&](const Sprite* one) {
        return !one->picture().file.starts_with(prefix) || !canBeSeen(*one);
    });
    return found;
}

Sprite& GameTest::sprite(const std::string& prefix) const {
    const std::vector<Sprite*> found = sprites(prefix);
    // The exception ends the test as failed, so callers can use the reference without a check.
    if (found.empty())
        throw std::runtime_error("nothing shows " + prefix);
    return *found.back();
}

std::vector<std::string> GameTest::texts() const {
    std::vector<std::string> found;
    for (const Label* label : all<Label>()) {
        if (canBeSeen(*label))
            found.push_back(label->text());
    }
    return found;
}

int GameTest::emitters(const std::string& file) const {
    // Compares the whole file name, unlike the queries that take a prefix.
    return static_cast<int>(std::ranges::count(all<Particles>(), file, &Particles::file));
}

std::vector<std::string> GameTest::sounds() const {
    std::vector<std::string> files(speaker.effects.size());
    std::ranges::transform(speaker.effects, files.begin(), &FakeAudio::Effect::file);
    return files;
}

int GameTest::timesPlayed(const std::string& prefix) const {
    return static_cast<int>(std::ranges::count_if(
        speaker.effects, [&](const auto& effect) { return effect.file.starts_with(prefix); }));
}

int GameTest::stored(const std::string& key) const {
    FakeStore survivor;
    // Reads through a second store that holds only the flushed values, so a value written without
    // a flush gives 0 here.
    survivor.values = disk.flushed;
    return survivor.integer(key);
}

int GameTest::timesCalled(const std::string& hostMethod) const {
    return static_cast<int>(std::ranges::count(phone.calls, hostMethod, &HostCall::method));
}

std::vector<std::string> GameTest::takeProblems() {
    // Leaves the list empty, so the destructor complains only about problems logged later.
    return std::exchange(problems, {});
}

} // namespace pet
