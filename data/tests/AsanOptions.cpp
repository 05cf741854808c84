// The coverage tests run some hundred thousand queries, each of which has
// SQLite allocate and free its working memory. AddressSanitizer's default
// quarantine (256 MB of freed memory kept unused) turns that into page faults
// that take most of the run; a small quarantine still catches a use after
// free in the tests' own code. Read only in builds with AddressSanitizer.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
  return "quarantine_size_mb=8";
}
