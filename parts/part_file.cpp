#include "parts/part_file.h"

#include "document/exchange_file.h"
#include "formats/dxf_file.h"
#include "formats/trl_file.h"
#include "geometry/file_type.h"

#include <cstdio>

namespace {

constexpr char kJwwPartsNotRead[] = "JWW形式の部品データはまだ読み込めません。";

// The text of a read that appended all but `refused` elements.
std::string RefusedText(int refused)
{
    if (refused <= 0) return {};
    char message[256];
    std::snprintf(message, sizeof message, kElementsRefused, refused);
    return message;
}

}  // namespace

std::string ReadPartFile(const std::filesystem::path& file, EntityList& part)
{
    part.FreeAll();
    switch (GetFileTypeByExtension(file.string())) {
        case kFileTypeDxf: {
            CDxfFile dxf;
            const DxfReadResult read = dxf.ReadFile(false, file);
            if (!read.ok) return read.message;
            dxf.AppendTo(part);
            return {};
        }
        case kFileTypeTrl: {
            CTrlFile trl;
            trl.Reset();
            const TrlReadResult read = trl.ReadFile(false, file);
            if (!read.ok) return read.message;
            return RefusedText(trl.AppendTo(part));
        }
        case kFileTypeJww:
            return kJwwPartsNotRead;
        default:
            return {};
    }
}
