// Built into every program of a KORDELA_SANITIZE build: the sanitizers'
// settings and the leaks they overlook, so that ctest, the build's own tools,
// the fuzz targets and a program started by hand all report alike with no
// environment. ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS still win.

extern "C" const char *__asan_default_options()
{
    return "detect_leaks=1:check_initialization_order=1";
}

extern "C" const char *__ubsan_default_options()
{
    return "print_stacktrace=1:halt_on_error=1";
}

// Only third-party libraries, each for what it keeps to the end of the
// process on purpose or by its own fault; never our code.
extern "C" const char *__lsan_default_suppressions()
{
    return R"(
# PulseAudio: Qt Multimedia's list of sound devices keeps the context of a
# connection that failed (no sound server on a test machine) to the end.
leak:libpulse.so
)";
}
