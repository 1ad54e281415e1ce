#pragma once

#include "platform/headless/headless_device.h"
#include "support/engine_test.h"

namespace engine {

/// An EngineTest whose engine has the fake device services. For test programs that link the platform layer.
class DeviceTest : public EngineTest {
protected:
    DeviceTest() {
        engine.emplace(EngineSetup{.ContentFolder = content.Path(),
                                   .DataFolder = data.Path(),
                                   .Seed = 1,
                                   .Clock = &clock,
                                   .Services = &device});
    }
    ~DeviceTest() override {
        if (engine) engine->Quit();
        engine.reset();
    }

    platform::HeadlessDevice device{data.Path()};
};

}  // namespace engine
