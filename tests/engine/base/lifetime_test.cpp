/*
 * Checks that references and signal connections stay valid to use when the objects behind them go
 * away, even in the middle of a call.
 */
#include <gtest/gtest.h>

#include "engine/base/ref.h"
#include "engine/base/signal.h"

namespace engine {
namespace {

struct Thing : Tracked {
    int Value = 7;
};

TEST(Ref, StaysDeadWhenAnotherObjectTakesItsPlace) {
    std::optional<Thing> place(std::in_place);
    const Ref<Thing> ref = *place;
    EXPECT_EQ(ref->Value, 7);

    // The new Thing is built in the same storage, so its address cannot tell it from the old one,
    // and the reference has to know by other means.
    place.emplace();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_THROW(ref->Value = 1, std::logic_error);
}

TEST(Signal, SurvivesListenersComingAndGoingDuringACall) {
    Signal<> signal;
    std::string calls;
    Connection first, second, late;
    // The first call adds "a", drops b before its turn and connects c, which has to wait for the
    // next call. The second call then reaches c alone, which gives "ac".
    first = signal.Connect([&] {
        calls += 'a';
        first.Disconnect();
        second.Disconnect();
        late = signal.Connect([&] { calls += 'c'; });
    });
    second = signal.Connect([&] { calls += 'b'; });

    signal();
    signal();
    EXPECT_EQ(calls, "ac");
}

TEST(Signal, MayBeDestroyedByItsListenerAndBeforeItsConnection) {
    auto signal = std::make_unique<Signal<int>>();
    // The listener destroys the signal that is calling it, and the connection later goes out of
    // scope with no signal left to leave.
    const Connection connection = signal->Connect([&](int) { signal.reset(); });
    (*signal)(1);
    EXPECT_EQ(signal, nullptr);
}

}  // namespace
}  // namespace engine
