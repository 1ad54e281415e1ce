#pragma once

#include <memory>
#include <vector>

#include "game/core/states/init_operation.h"
#include "game/data/service.h"
#include "game/game.h"

namespace game {

/// Fills the service registry, and owns the services that are not objects of the boot scene.
class InitServices final : public IInitOperation, private Tracked {
public:
    void Execute() override;

private:
    template <class T>
    T* Make() {
        const auto service = std::make_shared<T>();
        made.push_back(service);
        Service<T>::Set(service.get(), CurrentLife());
        return service.get();
    }

    std::vector<std::shared_ptr<void>> made;
};

}  // namespace game
