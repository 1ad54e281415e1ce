#pragma once

#include <cstdint>

/// The processor time that this thread has had, which other work on the machine does not add to.
double ThreadMilliseconds();
/// The same for all programs that this one has run to their end.
double ChildrenSeconds();

/// How often this thread has gone to the heap, through whichever library.
int64_t Allocations();

double ResidentMegabytes();
/// What is allocated and not yet freed.
double HeapMegabytes();
/// Gives back to the system what earlier benchmarks have freed.
void TrimHeap();
