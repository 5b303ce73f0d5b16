// The HTTP server library is not built with the thread sanitizer, which therefore cannot see the guards of the
// library's function-local statics and takes their first use for a race.
extern "C" [[gnu::visibility("default")]] const char* __tsan_default_suppressions() {
    return "race:libcpp-httplib.so\n";
}
