/*
 * Damaged, missing and wrongly typed data must leave the game running with harmless values. The
 * tests load bad pictures and effects, run the particle effects found in the resource folder, and
 * read stored values as other types. Problems are collected by the fixture and taken out for
 * checking.
 */
#include "tests/engine/EngineTest.h"

#include <climits>

namespace pet {

using Files = EngineTest;

TEST_F(Files, MissingOrBrokenOnesAreLoggedOnceAndDoNoHarm) {
    for (int round = 0; round < 2; ++round) {
        scene->add(Sprite::create("absent.png"));
        scene->add(Sprite::create("snoring.mp3"));
        scene->add(Particles::create("soap.png"));
        // Forgetting the pictures makes the second round ask for the files again, yet each file
        // may be reported only once.
        assets().dropAllPictures();
        step();
        stage().draw();
    }
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("absent.png"), HasSubstr("snoring.mp3"),
                                            HasSubstr("soap.png")));
    EXPECT_THAT(display.drawn, IsEmpty());
}

TEST_F(Files, EveryParticleEffectShowsAndOnlyThreeGoOnForEver) {
    std::vector<std::shared_ptr<Particles>> effects;
    for (const auto& entry : std::filesystem::directory_iterator(PET_PANDA_RESOURCES)) {
        // `MultiLanguage` holds texts and not an effect.
        if (entry.path().extension() == ".plist" && entry.path().stem() != "MultiLanguage")
            scene->add(effects.emplace_back(Particles::create(entry.path().filename())));
    }
    EXPECT_EQ(effects.size(), 14U);
    wait(0.2);
    for (const auto& effect : effects)
        EXPECT_GT(effect->count(), 0U) << effect->file();

    wait(10);
    // `effects` still owns all fourteen, but finished ones must have left the scene by now. The
    // upper limit shows that the endless ones do not pile up particles.
    for (const Particles* effect : all<Particles>()) {
        story.push_back(effect->file());
        EXPECT_THAT(effect->count(), testing::AllOf(testing::Gt(0U), testing::Lt(20U)));
    }
    EXPECT_THAT(story, testing::UnorderedElementsAre("Z_sleeping.plist", "note_lightBlue.plist",
                                                     "note_pink.plist"));
}

TEST_F(Files, StoredValuesOfTheWrongTypeAreAbsentAndHugeOnesDoNotWrap) {
    put({{"text", "7"}, {"real", 7.5}, {"huge", std::int64_t{1} << 40}});
    EXPECT_EQ(store().integer("text"), 0);
    EXPECT_FALSE(store().boolean("real"));
    EXPECT_EQ(store().real("huge"), 0);
    // The sum must stop at `INT_MAX`. The low 32 bits of 2 to the 40th are 0, so wrapping would
    // give 5 instead.
    addToSaved("huge", 5);
    EXPECT_EQ(stored("huge"), INT_MAX);
}

} // namespace pet
