// Preloaded into the program by the end-to-end tests: closing standard
// output fails as it does when a network file system reports a lost write
// only then. Every other stream closes as usual.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>

extern "C" int fclose(FILE* stream)
{
    if (stream == stdout) {
        errno = EIO;
        return EOF;
    }
    using close_function = int (*)(FILE*);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    const auto real_fclose =
        reinterpret_cast<close_function>(dlsym(RTLD_NEXT, "fclose"));
    return real_fclose(stream);
}
