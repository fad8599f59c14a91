// Handing memory that the program has freed back to the system.
#pragma once

// Gives the pages of freed heap memory back to the system. The C library
// keeps what was freed for later allocations, so that the scratch of a large
// piece of work (an index built over a million records) would stay in the
// process's resident memory for good. Does nothing where the library has no
// means to.
void ReleaseFreedMemory();
