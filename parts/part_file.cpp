#include "parts/part_file.h"

#include "document/exchange_file.h"
#include "formats/dxf/dxf_file.h"
#include "formats/jww/jww_reader.h"
#include "formats/trl/trl_file.h"
#include "geometry/file_type.h"

#include <functional>

namespace {

// What a read said: its message (a whole refusal, or a damaged rest), then
// what the part held that the list did not get.
std::vector<std::string> Appended(bool read, const std::string& message,
                                  const std::function<ExchangeLosses(EntityList&)>& append, EntityList& part)
{
    std::vector<std::string> said;
    if (!message.empty()) said.push_back(message);
    if (!read) return said;
    if (std::string lost = ElementsRefusedMessage(append(part)); !lost.empty())
        said.push_back(std::move(lost));
    return said;
}

}  // namespace

std::vector<std::string> ReadPartFile(const std::filesystem::path& file, EntityList& part,
                                      std::size_t mostElements)
{
    part.FreeAll();
    switch (GetFileTypeByExtension(file.string())) {
        case kFileTypeDxf: {
            CDxfFile dxf;
            const DxfReadResult read = dxf.ReadFile(true, file, mostElements);
            return Appended(
                read.ok, read.message, [&dxf](EntityList& list) { return dxf.AppendTo(list); }, part);
        }
        case kFileTypeTrl: {
            CTrlFile trl;
            trl.Reset();
            const TrlReadResult read = trl.ReadFile(true, file, mostElements);
            return Appended(
                read.ok, read.message, [&trl](EntityList& list) { return trl.AppendTo(list); }, part);
        }
        case kFileTypeJww: {
            CJwwReader jww;
            // A damaged element list gives the elements before the damage, and says why.
            const JwwReadResult read = jww.ReadFile(file, mostElements);
            return Appended(
                read.ok, read.message, [&jww](EntityList& list) { return jww.AppendTo(list); }, part);
        }
        default:
            return {};
    }
}
