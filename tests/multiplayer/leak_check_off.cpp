// Mesa's software GL driver leaks a few blocks at exit, out of our reach, so
// the GL tests run with the address sanitizer's leak check off.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
