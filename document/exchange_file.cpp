#include "document/exchange_file.h"

#include "formats/binary_file_io.h"
#include "platform/file_error_text.h"

#include <cstdio>
#include <string>
#include <system_error>

std::string ElementsRefusedMessage(int refused)
{
    char text[256];
    std::snprintf(text, sizeof text, kElementsRefused, refused);
    return text;
}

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
