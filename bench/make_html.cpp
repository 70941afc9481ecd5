// Writes a generated HTML document of a given size: make_html MEGABYTES PATH [SEED].
#include <cstdio>
#include <cstdlib>

#include "bench/HtmlGenerator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MEGABYTES PATH [SEED]\n", argv[0]);
        return 2;
    }
    const auto bytes = static_cast<std::size_t>(std::atof(argv[1]) * 1024 * 1024);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    const std::string html = orvane::bench::GenerateHtml(bytes, seed);
    std::FILE* file = std::fopen(argv[2], "wb");
    if (!file || std::fwrite(html.data(), 1, html.size(), file) != html.size() || std::fclose(file) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
