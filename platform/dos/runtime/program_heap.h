// The one heap of a DOS program, behind malloc and operator new.
#pragma once
#include "platform/dos/runtime/heap_allocator.h"

runtime::heap_allocator& program_heap();
