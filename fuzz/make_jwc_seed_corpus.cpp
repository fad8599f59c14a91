// Writes the seed corpus of the JWC reader's fuzz target into the folder
// named on the command line: files of every kind with and without "a.f.m",
// and one of texts only with a long string.
#include "tests/formats/jwc_test_support.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

bool Save(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    bool ok = Save(folder / "every_kind_marked.jwc", jwc_test::File(jwc_test::EveryKind(true)));
    ok &= Save(folder / "every_kind.jwc", jwc_test::File(jwc_test::EveryKind(false)));
    jwc_test::Drawing texts;
    texts.paper = 4;
    texts.scale = 50.0f;
    texts.divisor = 29.7f;
    texts.texts = {{10, 20, 90, 20, std::string(300, 'x'), 2, 3}, {0, 0, 0, 0, "", 12, 15}};
    ok &= Save(folder / "texts_only.jwc", jwc_test::File(texts));
    return ok ? 0 : 1;
}
