// What the sanitizers are told, in every program of a build that has them.
#if __has_feature(address_sanitizer)

extern "C" {

// Mesa leaks a little at exit. Nothing else is excused.
const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// Libraries stay loaded, for a leak from one that is gone can be neither named nor suppressed.
int dlclose(void*) {
    return 0;
}
}

#endif
