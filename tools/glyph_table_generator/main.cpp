// tessaly-make-glyph-table [output.cpp]: writes the reader's glyph table, drawn from the practice
// game's digit font, as C++ source (to standard output without an argument).
#include <fstream>
#include <iostream>

#include "tools/glyph_table_generator/glyph_table_builder.h"

int main(int argc, char** argv) {
    const std::string source = tessaly::GlyphTableSource(tessaly::BuildGlyphTableSections());
    if (argc < 2) {
        std::cout << source;
        return 0;
    }
    std::ofstream file(argv[1], std::ios::binary);
    file << source;
    if (!file) {
        std::cerr << "tessaly-make-glyph-table: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
