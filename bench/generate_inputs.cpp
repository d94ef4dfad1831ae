// Writes N sets of figures for the program's standard input, one set a
// line, then a negative rate. The same seed always gives the same sets.
//
//   generate_inputs N [SEED [MIX]]     (seed 1, mix everyday by default)
//
// Two mixes:
//   everyday  what people type: rates of 0 to 15 with up to two decimals
//             (now and then exactly 0), loans and payments of 100 to 30,000,
//             whole or with cents, now and then a negative amount;
//   wide      what scripts send as well: ordinary amounts with cents, whole
//             numbers, large amounts (up to the edge of the double range),
//             and negative amounts.
#include "everyday_sets.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>

namespace {

void write_everyday_set(generator& random)
{
    char text[96];
    print_set(text, sizeof text, everyday_set(random));
    std::fputs(text, stdout);
}

void write_wide_set(generator& random, long index)
{
    switch (index % 4) {
    case 0: // ordinary figures with cents
        std::printf("%.2f %.2f %.2f\n", uniform(random, 0, 15),
                    uniform(random, 100, 20000), uniform(random, 50, 30000));
        break;
    case 1: // whole numbers
        std::printf("%ld %ld %ld\n", whole(random, 0, 20),
                    whole(random, 1, 50000), whole(random, 1, 60000));
        break;
    case 2: { // large amounts, some overflowing
        const double scale = std::pow(10.0, whole(random, 6, 300));
        std::printf("%.6g %.17g %.17g\n", uniform(random, 0, 30),
                    uniform(random, 1, 10) * scale,
                    uniform(random, 0.5, 12) * scale);
        break;
    }
    default: // negative loans or payments
        std::printf("%.2f %.2f %.2f\n", uniform(random, 0, 12),
                    uniform(random, -5000, 5000), uniform(random, -3000, 6000));
        break;
    }
}

} // namespace

int main(int argc, char** argv)
{
    const bool wide = argc == 4 && std::strcmp(argv[3], "wide") == 0;
    if (argc < 2 || argc > 4 ||
        (argc == 4 && !wide && std::strcmp(argv[3], "everyday") != 0)) {
        std::fprintf(stderr,
                     "usage: generate_inputs N [SEED [everyday|wide]]\n");
        return 2;
    }
    const long count = std::strtol(argv[1], nullptr, 10);
    const auto seed = argc >= 3 ? std::strtoull(argv[2], nullptr, 10) : 1;
    generator random(seed);
    for (long i = 0; i < count; ++i) {
        if (wide) {
            write_wide_set(random, i);
        } else {
            write_everyday_set(random);
        }
    }
    std::printf("-1\n");
    return std::ferror(stdout) != 0 || std::fflush(stdout) != 0 ? 1 : 0;
}
