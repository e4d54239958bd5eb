/*
 * Builds the actions that combine others: a chain plays its steps in turn for a number of rounds,
 * and a braid plays its strands side by side. The actions themselves stay unchanged; each start
 * creates a Run that holds the progress on one node and refers back to its action, which must
 * therefore outlive it. Time is passed down through seek, and the final state is shown by finish.
 * Since any child may end the performance, both look at its flag before they turn to the next
 * child.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Marks a chain without end; it is compared with and never multiplied.
constexpr std::uint64_t endless = std::numeric_limits<std::uint64_t>::max();

double sumOfDurations(const std::vector<ActionPtr>& actions) {
    double sum = 0;
    for (const ActionPtr& action : actions)
        sum += action->duration();
    return sum;
}

double longestDuration(const std::vector<ActionPtr>& actions) {
    double longest = 0;
    for (const ActionPtr& action : actions)
        longest = std::max(longest, action->duration());
    return longest;
}

/// Goes through its steps for a number of rounds. Each step starts when the one before has ended,
/// and inherits the time left over, so that a long chain does not drift.
class Chain : public Action {
public:
    // The base is initialised first, so the durations are summed before the steps are moved into
    // the member of the same name.
    Chain(std::vector<ActionPtr> steps, std::uint64_t rounds)
        : Action(rounds == endless ? std::numeric_limits<double>::infinity()
                                   : sumOfDurations(steps) * static_cast<double>(rounds)),
          steps(std::move(steps)), rounds(rounds) {}

    std::unique_ptr<Motion> start(Performance& performance) const override {
        return std::make_unique<Run>(*this, performance);
    }

    ActionPtr reversed() const override {
        std::vector<ActionPtr> back;
        for (auto step = steps.rbegin(); step != steps.rend(); ++step)
            back.push_back((*step)->reversed());
        return std::make_shared<Chain>(std::move(back), rounds);
    }

private:
    class Run : public Motion {
    public:
        // With no steps or no rounds the count is 0, so the run is over at once and step() never
        // divides by zero.
        Run(const Chain& chain, Performance& performance)
            : chain(chain), performance(performance),
              count(chain.rounds == endless ? endless : chain.rounds * chain.steps.size()) {}

        // For steps of 1 s and 2 s, seek(1.5) finishes the first and seeks the second to 0.5. The
        // last step is only sought, even past its end, because finishing it is left to finish().
        // Steps already finished are not reopened: an earlier time gives the current step a
        // negative one.
        void seek(double seconds) override {
            while (isGoing()) {
                const bool isLast = index + 1 == count;
                if (isLast || seconds + timeTolerance < stepStart + step().duration()) {
                    motion().seek(seconds - stepStart);
                    return;
                }
                // Endless rounds of no length come once a frame.
                const bool wouldSpin = count == endless && step().duration() <= 0;
                // Moves on to the next step, which is why wouldSpin had to be worked out before.
                finishStep();
                if (wouldSpin)
                    return;
            }
        }

        // Steps that were never reached are still started and finished, so their callbacks run and
        // their end states add up. An endless chain would leave this loop only when the
        // performance is stopped.
        void finish() override {
            while (isGoing())
                finishStep();
        }

    private:
        bool isGoing() const { return index < count && !performance.isOver; }
        const Action& step() const { return *chain.steps[index % chain.steps.size()]; }

        // A step starts only when it is first needed, so it sees the node as the step before has
        // left it.
        Motion& motion() {
            if (!current)
                current = step().start(performance);
            return *current;
        }

        void finishStep() {
            motion().finish();
            current.reset();
            // Adds the nominal length, not the time at which the frame came, so lateness does not
            // build up. The index must change after this, since step() depends on it.
            stepStart += step().duration();
            ++index;
        }

        const Chain& chain;
        Performance& performance;
        std::uint64_t count;
        std::uint64_t index = 0;
        double stepStart = 0;
        std::unique_ptr<Motion> current;
    };

    std::vector<ActionPtr> steps;
    std::uint64_t rounds;
};

// Starts all its strands together, unlike a chain, and lasts as long as the longest.
class Braid : public Action {
public:
    explicit Braid(std::vector<ActionPtr> strands)
        : Action(longestDuration(strands)), strands(std::move(strands)) {}

    std::unique_ptr<Motion> start(Performance& performance) const override {
        return std::make_unique<Run>(*this, performance);
    }

    ActionPtr reversed() const override {
        std::vector<ActionPtr> back;
        for (const ActionPtr& strand : strands) {
            // A shorter strand has to wait when played backwards. With strands of 3 s and 1 s, the
            // short one ran from 0 to 1, so its reverse must run from 2 to 3 and gets a delay of 2
            // s.
            const auto lead = static_cast<float>(duration() - strand->duration());
            back.push_back(lead > 0 ? sequence(delay(lead), strand->reversed())
                                    : strand->reversed());
        }
        return spawn(std::move(back));
    }

private:
    class Run : public Motion {
    public:
        Run(const Braid& braid, Performance& performance) : braid(braid), performance(performance) {
            for (const ActionPtr& strand : braid.strands)
                motions.push_back(strand->start(performance));
        }

        void seek(double seconds) override {
            for (std::size_t i = 0; i < motions.size() && !performance.isOver; ++i) {
                const double length = braid.strands[i]->duration();
                // Strands shorter than the braid end in their own time; the longest are left for
                // finish(). With lengths of 1 s and 3 s, seek(1.2) finishes the first and seeks
                // the second, and later calls find the first slot empty.
                if (length < braid.duration() && seconds + timeTolerance >= length)
                    finishStrand(i);
                else if (motions[i])
                    motions[i]->seek(seconds);
            }
        }

        void finish() override {
            for (std::size_t i = 0; i < motions.size() && !performance.isOver; ++i)
                finishStrand(i);
        }

    private:
        void finishStrand(std::size_t i) {
            // Taking the motion out empties its slot, so no strand is finished twice.
            if (const auto motion = std::move(motions[i]))
                motion->finish();
        }

        const Braid& braid;
        Performance& performance;
        std::vector<std::unique_ptr<Motion>> motions;
    };

    std::vector<ActionPtr> strands;
};

} // namespace

ActionPtr sequence(std::vector<ActionPtr> steps) {
    return std::make_shared<Chain>(std::move(steps), 1);
}

ActionPtr spawn(std::vector<ActionPtr> strands) {
    return std::make_shared<Braid>(std::move(strands));
}

ActionPtr repeat(ActionPtr action, unsigned times) {
    // A repeat is a chain of one step with several rounds. Zero times gives an action of no length
    // that does nothing.
    return std::make_shared<Chain>(std::vector{std::move(action)}, times);
}

ActionPtr forever(ActionPtr action) {
    return std::make_shared<Chain>(std::vector{std::move(action)}, endless);
}

} // namespace engine
