#pragma once
// The process's heap as a game of pictures uses it: large decodes on loader threads, freed
// soon after. Left to itself glibc gives each of those threads a heap of its own, keeps what
// they freed there (trimming hands back only the main heap's top) and raises its thresholds
// after the first large free: ten megabytes and more kept per thread.

namespace tw {

// One heap for every thread, with fixed thresholds: large blocks are mapped and handed back
// when freed, and a free top past a megabyte is handed back too. Called before the first
// picture is read; again does no harm.
void SetUpHeapForPictures();

// Hands memory freed in the heap (decoding done, copies let go) back to the system.
void ReturnFreedMemory();

}  // namespace tw
