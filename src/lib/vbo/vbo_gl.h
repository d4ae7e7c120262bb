// The one place where the vertex buffers make and fill GL buffers.
#pragma once
#include <cstddef>

// Makes a GL buffer of the data on target (unbound again after). False, with the name
// released and an error in the journal, when the buffer could not be made as asked.
bool diVBOUpload(unsigned target, size_t bytes, const void* data, unsigned* name);
// Deletes a buffer made by diVBOUpload and clears the name.
void diVBODeleteBuffer(unsigned* name);
// Deletes n buffer names; without a current context they went with theirs and are left alone.
void diVBODeleteNames(int n, const unsigned* names);

// Makes n buffer names in one call; false (all 0) when GL gave none.
bool diVBOGenNames(int n, unsigned* names);
// Fills a name made by diVBOGenNames (unbound again after). False, with an error in the
// journal, when the store came out short; the name is kept for its owner to delete.
bool diVBOFill(unsigned target, size_t bytes, const void* data, unsigned name);

// For tests: the next n uploads fail as a driver out of memory would.
void diVBOUploadFailNext(int n);
