// Handing memory that the program has freed back to the system.
#pragma once

// Gives the pages of freed heap memory back to the system. The C library
// keeps what was freed for later allocations, so that the scratch of a large
// piece of work (an index built over a million records) would stay in the
// process's resident memory for good. Does nothing where the library has no
// means to.
void ReleaseFreedMemory();

// Makes blocks of a megabyte and more come straight from the system and go
// back to it when freed. The C library otherwise raises that size as large
// blocks are freed, and keeps the later ones in the heap of the thread that
// asked for them: the pictures and lists of repaints painted on several
// threads would stay in the process's memory for good. Called once, first.
void ReturnLargeBlocksWhenFreed();
