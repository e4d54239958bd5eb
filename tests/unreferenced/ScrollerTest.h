#pragma once

#include "Classes/unreferenced/TapOrDragMenu.h"
#include "tests/engine/EngineTest.h"

namespace pet {

class ScrollerTest : public EngineTest {
public:
    /// Makes `items` anew: 200 by 170 each, and noting their index in `fired`.
    const MenuItems& makeItems(int count) {
        items.clear();
        for (int index = 0; index < count; ++index)
            items.push_back(MenuItem::create("minigames_1.png", "minigames_2.png",
                                             [this, index](MenuItem&) { fired.push_back(index); }));
        return items;
    }
    Point itemAt(int index) const { return centreOf(*items.at(index)); }

    /// A touch that comes down, moves once and is lifted.
    struct Stroke {
        Point from;
        float lastMoveX;
        Point to;
        bool fires;
    };
    /// Puts the first item under each stroke in turn.
    void expectOutcomes(const std::vector<Stroke>& strokes) {
        MenuItem& item = *items.front();
        for (const auto& [from, lastMoveX, to, fires] : strokes) {
            SCOPED_TRACE(format("%g by %g to %g, %g", from.x, lastMoveX, to.x, to.y));
            fired.clear();
            item.setPosition(*item.parent()->fromWindow(from));
            press(from);
            slide({lastMoveX, from.y});
            EXPECT_TRUE(item.isSelected());
            lift(to);
            EXPECT_FALSE(item.isSelected());
            EXPECT_EQ(fired.size(), fires ? 1U : 0U);
        }
    }

    /// A drag of 45 to the right across the first item, at the window's centre, during which a
    /// second finger comes down 40 right of the first one's start. Whether the item fires.
    bool firesAfterASecondFinger() {
        fired.clear();
        press({500, 384});
        slide({550, 384});
        press({540, 384}, 1);
        lift({545, 384});
        lift({540, 384}, 1);
        return !fired.empty();
    }

    MenuItems items;
    std::vector<int> fired;
};

} // namespace pet
