// Mesa's software driver keeps two buffers of every context that used feedback mode after
// the context is gone; these tests read vertex order back in feedback mode, so the leak
// checker of the sanitizer build is told about the driver's own allocations.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
