// Writes the seed corpus of the JWC reader's fuzz target into the folder
// named on the command line: files of every kind with and without "a.f.m",
// and one of texts only with a long string.
#include "fuzz/seed_corpus.h"
#include "tests/formats/jww/jwc_test_support.h"

#include <string>

int main(int argc, char** argv)
{
    const std::optional<std::filesystem::path> folder = SeedFolder(argc, argv);
    if (!folder) return 2;
    bool ok = SaveSeed(*folder / "every_kind_marked.jwc", jwc_test::File(jwc_test::EveryKind(true)));
    ok &= SaveSeed(*folder / "every_kind.jwc", jwc_test::File(jwc_test::EveryKind(false)));
    jwc_test::Drawing texts;
    texts.paper = 4;
    texts.scale = 50.0f;
    texts.divisor = 29.7f;
    texts.texts = {{10, 20, 90, 20, std::string(300, 'x'), 2, 3}, {0, 0, 0, 0, "", 12, 15}};
    ok &= SaveSeed(*folder / "texts_only.jwc", jwc_test::File(texts));
    return ok ? 0 : 1;
}
