/*
 * Reads processor time, memory use and the number of allocations from Linux and glibc, for
 * benchmarks that compare readings from before and after their work.
 */
#include "meters.h"

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <ctime>
#include <fstream>

namespace {

constexpr double Megabyte = 1e6;

// One counter per thread, so that allocations on other threads do not show up in a benchmark's
// count.
thread_local int64_t allocations = 0;

}  // namespace

// Bullet goes past operator new, so the count is taken one level down.
extern "C" void* __libc_malloc(size_t size);
// This takes the place of malloc in the whole program, and operator new arrives here too. Calls to
// calloc and realloc are not counted.
extern "C" void* malloc(size_t size) {
    ++allocations;
    return __libc_malloc(size);
}

double ThreadMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

double ChildrenSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int64_t Allocations() {
    return allocations;
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    // The sizes are in pages, and the total is read only to get to the resident one behind it.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * getpagesize() / Megabyte;
}

double HeapMegabytes() {
    const auto heap = mallinfo2();
    // Large blocks that are mapped on their own are missing from the first number, so the second
    // adds them.
    return (heap.uordblks + heap.hblkhd) / Megabyte;
}

void TrimHeap() {
    malloc_trim(0);
}
