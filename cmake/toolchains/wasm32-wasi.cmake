# Build for WebAssembly (wasm32-wasi) with Debian's clang, lld, wasi-libc,
# libc++-14-dev-wasm32, libc++abi-14-dev-wasm32 and
# libclang-rt-14-dev-wasm32, whose headers and libraries sit under /usr.
# The console program runs under Node's WASI (node:wasi); the page's module
# (target studyloan_web) runs in the browser. long double is not the x87
# type here, so the integer extended arithmetic is chosen by itself.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_FLAGS_INIT "--sysroot=/usr -fno-exceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "--sysroot=/usr -Wl,--strip-all")
# Optimized for size: the page downloads the module. The arithmetic is the
# same at any level (no fast-math, no contraction), as scripts/cross-check.sh
# checks byte for byte.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG" CACHE STRING "")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .wasm)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# A sandbox without stack protector, fortified library or relocation
# hardening to speak of: the module is checked by its runtime.
set(STUDYLOAN_HARDEN OFF CACHE BOOL "")
