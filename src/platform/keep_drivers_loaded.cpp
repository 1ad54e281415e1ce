#ifdef __SANITIZE_ADDRESS__

// A graphics driver keeps some memory for as long as it is loaded. Once it has been unloaded, LeakSanitizer takes that
// for a leak and cannot even say whose, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

#endif
