// STUDYLOAN_INLINE: inline, and insisted on where the compiler allows. For
// the small steps on the model's critical path, which the integer extended
// arithmetic makes too large for the compiler to inline by itself; inlined,
// that arithmetic is a few times slower than the hardware type instead of
// many times. A build for size leaves the choice to the compiler.
#ifndef STUDYLOAN_FORCE_INLINE_H
#define STUDYLOAN_FORCE_INLINE_H

#if defined(STUDYLOAN_INLINE)
// Given by the build (-DSTUDYLOAN_INLINE=inline), to time the marks.
#elif defined(__OPTIMIZE_SIZE__)
// Built for size (the page's module): the compiler's own choice.
#define STUDYLOAN_INLINE inline
#elif defined(__GNUC__)
#define STUDYLOAN_INLINE __attribute__((always_inline)) inline
#elif defined(_MSC_VER)
#define STUDYLOAN_INLINE __forceinline
#else
#define STUDYLOAN_INLINE inline
#endif

#endif
