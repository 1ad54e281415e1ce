/*
 * Builds systems, hands them shared objects and calls them in the order added. Constructing a
 * system only notes which objects it wants; ProcessInjects fills those slots, and Init calls it
 * before any PreInit, so objects may be provided after the systems are added.
 */
#include "engine/ecs/system.h"

#include <fmt/format.h>

namespace engine::ecs {
namespace {

/// The list whose new system is being constructed. This is how that system's filters and injects find it.
SystemList* constructing = nullptr;

}  // namespace

World* FilterBase::SystemWorld() {
    return constructing ? &constructing->world : nullptr;
}

SystemList::SystemList(World& world, std::string name) : world(world), name(std::move(name)) {
    Provide(world);
}

SystemList& SystemList::Add(std::unique_ptr<System> (*construct)()) {
    // Clears the pointer even when construct throws; otherwise filters made later elsewhere would
    // bind to this list's world.
    struct EndConstruction {
        ~EndConstruction() { constructing = nullptr; }
    } const end;
    constructing = this;

    System* system = systems.emplace_back(construct()).get();
    if (auto* runSystem = dynamic_cast<RunSystem*>(system)) runSystems.push_back(runSystem);
    return *this;
}

void SystemList::AddWish(Wish wish) {
    if (!constructing) throw std::logic_error("Only a system that a list constructs can have injected members");
    constructing->wishes.push_back(wish);
}

void SystemList::ThrowNotProvided(std::string_view type) {
    throw std::logic_error(fmt::format("The system list was not provided with a {}", type));
}

void SystemList::ProcessInjects() {
    for (const auto& [type, slot] : wishes) {
        // A wish without a match leaves its slot as it was, and a later pass can still fill it.
        if (const auto found = provided.find(type); found != provided.end()) *slot = found->second;
    }
}

void SystemList::Init() {
    ProcessInjects();
    for (const auto& system : systems) system->PreInit();
    for (const auto& system : systems) system->Init();
}

void SystemList::Run() {
    for (RunSystem* system : runSystems) system->Run();
}

void SystemList::Destroy() {
    for (const auto& system : systems) system->Destroy();
    // Wishes and runSystems point into the systems, so they are emptied too: a later
    // ProcessInjects or Run would otherwise touch freed memory.
    wishes.clear();
    runSystems.clear();
    systems.clear();
}

}  // namespace engine::ecs
