#pragma once

#include <vector>

#include "engine/scene/Node.h"

class GameUI;
class StuffBindVO;

namespace drive {

/// Looks at the running level once and works out the most useful tap. It knows no kitchen in particular: everything
/// follows from the dishes' chains of stations. A dish or a station that leads nowhere fails with `Failure`.
class Cook {
public:
    struct Move {
        /// Null when there is nothing to do.
        engine::Ref<engine::Node> button = nullptr;
        bool doubleTap = false;
    };

    explicit Cook(const GameUI& level);
    Move NextMove() const;

private:
    using Chain = std::vector<int>;
    using Tap = engine::Ref<engine::Node>;

    /// A dish to be made: an order, or the start that all dishes of a base share, made ahead in quiet moments.
    struct Plan {
        Chain chain;
        StuffBindVO* base;
        bool ordered;
        /// The slot that it is made in, or -1, and how much of the chain lies there.
        int slot = -1;
        std::size_t done = 0;
    };

    void CollectOrders();
    void CollectSpares();
    void AssignSlots();
    const Plan* PlanIn(const StuffBindVO& base, int slot) const;
    /// The level's station of that id. Throws `Failure` when the kitchen has none.
    StuffBindVO& Station(int id) const;

    Tap ClearBurnt() const;
    Tap Rescue() const;
    Tap Serve() const;
    Tap AssembleOrders() const { return Assemble(true); }
    Tap StartCookers() const;
    Tap AssembleSpares() const { return Assemble(false); }
    Tap CollectCoins() const;
    Tap FindLeftover() const;

    Tap Assemble(bool ordered) const;
    Tap Continue(const Plan& plan) const;
    /// The tap that puts something new into a station.
    Tap Feed(const StuffBindVO& station) const;
    bool AwaitsDelivery(const StuffBindVO& base) const;

    const GameUI& level;
    /// Orders by urgency, then the spares.
    std::vector<Plan> plans;
};

}  // namespace drive
