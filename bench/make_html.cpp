// Writes a generated HTML document of a given size: make_html MEGABYTES PATH [SEED] [oneline].
// "oneline" turns every line break into a blank: the whole document is one line.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "bench/HtmlGenerator.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s MEGABYTES PATH [SEED] [oneline]\n", argv[0]);
        return 2;
    }
    const auto bytes = static_cast<std::size_t>(std::atof(argv[1]) * 1024 * 1024);
    const unsigned seed = argc > 3 ? static_cast<unsigned>(std::atoi(argv[3])) : 1;
    std::string html = orvane::bench::GenerateHtml(bytes, seed);
    if (argc > 4 && std::string_view(argv[4]) == "oneline")
        for (char& c : html)
            if (c == '\r' || c == '\n') c = ' ';
    std::FILE* file = std::fopen(argv[2], "wb");
    if (!file || std::fwrite(html.data(), 1, html.size(), file) != html.size() || std::fclose(file) != 0) {
        std::perror(argv[2]);
        return 1;
    }
    return 0;
}
