#include "document/exchange_file.h"

#include "formats/binary_file_io.h"
#include "platform/file_error_text.h"

#include <string>
#include <system_error>

bool WriteExchangeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       const char* failureTitle, UserServices& services)
{
    const std::error_code error = ReplaceFile(file, bytes);
    if (!error) return true;
    services.ShowMessage(failureTitle ? std::string(failureTitle) + "\n" + file.string() + ": " +
                                            FileErrorText(error.value(), FileAccess::Writing)
                                      : WriteFailureMessage(file.string(), error.value()));
    return false;
}
