// Where the heap's memory comes from on DOS: one hook per start-up. The first
// call hands over the program's own memory between its data and its stack;
// a later call adds whatever more memory the platform can get (none yet: the
// heap then reports it has no more), so a platform that learns to allocate
// memory of its own backs the heap by answering here.
#pragma once
#include "platform/dos/runtime/heap_allocator.h"

// A region of at least `at_least` bytes, or size 0 when there is none.
runtime::memory_region heap_more_memory(size_t at_least);
// A region heap_more_memory gave, now unused: true where it went back to
// where it came from (the program's own memory never does).
bool heap_less_memory(void* start);
