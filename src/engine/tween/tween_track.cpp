/*
 * Serves the memory of tracks from one unsynchronized pool, so two threads must not make or
 * destroy tracks at the same time.
 */
#include "engine/tween/tween_track.h"

#include <memory_resource>

namespace engine {
namespace {

std::pmr::memory_resource& Pool() {
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
}

}  // namespace

void* TweenTrack::operator new(size_t size) {
    return Pool().allocate(size);
}

// The virtual destructor makes `size` that of the concrete track, as it was allocated.
void TweenTrack::operator delete(void* track, size_t size) {
    Pool().deallocate(track, size);
}

}  // namespace engine
