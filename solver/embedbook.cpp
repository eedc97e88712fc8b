// SPDX-FileCopyrightText: 2026 The Colvane 4 developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the opening knowledge into a C++ source, for the build to embed:
//
//     embedbook BOOK SOURCE
//
// The source defines what solver/openingbookdata.h declares.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Holds the whole book in memory, spells each byte as a decimal array element and writes the
// finished text in one go, returning 2 for wrong arguments and EXIT_FAILURE for a file error.
int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: embedbook BOOK SOURCE\n");
        return 2;
    }
    std::ifstream In(argv[1], std::ios::binary);
    const std::vector<unsigned char> Book{std::istreambuf_iterator<char>(In),
                                          std::istreambuf_iterator<char>()};
    // The iterators bypass the stream's state, so what shows here is the failbit left by a failed
    // open.
    if (!In.eof() && In.fail()) {
        std::fprintf(stderr, "embedbook: cannot read %s\n", argv[1]);
        return EXIT_FAILURE;
    }
    std::string Out = "// Made by embedbook from the opening knowledge.\n"
                      "#include \"solver/openingbookdata.h\"\n\n"
                      "namespace Solver {\n\n"
                      "alignas(8) const std::uint8_t OpeningBookData[] = {\n";
    for (std::size_t I = 0; I < Book.size(); ++I) {
        Out += std::to_string(Book[I]);
        Out += (I % 32 == 31 || I + 1 == Book.size()) ? ",\n" : ",";
    }
    // An array of unknown bound needs at least one element; the size written below still says 0.
    if (Book.empty())
        Out += "0\n";
    Out += "};\nconst std::size_t OpeningBookSize = " + std::to_string(Book.size()) +
           ";\n\n} // namespace Solver\n";
    std::ofstream File(argv[2], std::ios::binary);
    File << Out;
    // Closing flushes what is still buffered, so a late write error shows in the test that
    // follows.
    File.close();
    if (!File) {
        std::fprintf(stderr, "embedbook: cannot write %s\n", argv[2]);
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
