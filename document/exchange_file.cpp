/*
 * Turns the losses counted during an exchange into one message, and puts finished exchange bytes
 * on disk, telling the user when that fails.
 */
#include "document/exchange_file.h"

#include "formats/binary_file_io.h"
#include "platform/file_error_text.h"

#include <cstdio>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

std::string ElementsRefusedMessage(const ExchangeLosses& losses)
{
    // The order here is the order of the lines in the message. A cause without an entry is left
    // out of it silently.
    static constexpr std::pair<ExchangeLoss, const char*> kHeadings[] = {
        {ExchangeLoss::NotRead, kKindsNotRead},
        {ExchangeLoss::PaperSpace, kPaperSpaceNotRead},
        {ExchangeLoss::Approximated, kKindsApproximated},
        {ExchangeLoss::NotWritten, kKindsNotWritten},
    };
    std::vector<std::string> lines;
    if (losses.nothingRead) lines.push_back(kNothingRead);
    for (const auto& [loss, heading] : kHeadings) {
        std::string line;
        for (const ExchangeLosses::Count& c : losses.counts) {
            if (c.loss != loss) continue;
            line += (line.empty() ? heading : "、") + c.kind + " " + std::to_string(c.count) + " 個";
        }
        if (!line.empty()) lines.push_back(line);
    }
    // Each format takes exactly one %d, filled from the int member beside it; a new entry must
    // keep to that.
    static constexpr std::pair<int ExchangeLosses::*, const char*> kCounted[] = {
        {&ExchangeLosses::refused, kElementsRefused},   {&ExchangeLosses::tooFar, kElementsTooFar},
        {&ExchangeLosses::tooLarge, kElementsTooLarge}, {&ExchangeLosses::outsideArea, kElementsOutsideArea},
        {&ExchangeLosses::shortened, kTextsShortened},
    };
    for (const auto& [count, format] : kCounted) {
        if (losses.*count <= 0) continue;
        char text[256];
        std::snprintf(text, sizeof text, format, losses.*count);
        lines.push_back(text);
    }
    std::string message;
    for (const std::string& line : lines) message += (message.empty() ? "" : "\n") + line;
    return message;
}

bool WriteExchangeFile(const std::filesystem::path& file, std::span<const std::uint8_t> bytes,
                       const char* failureTitle, UserServices& services)
{
    const std::error_code error = ReplaceFile(file, bytes);
    // By the time false is returned the user has already seen the reason, so callers need not
    // report it again.
    if (!error) return true;
    services.ShowMessage(failureTitle ? FileFailureMessage(failureTitle, file.string(),
                                                           FileErrorText(error.value(), FileAccess::Writing))
                                      : WriteFailureMessage(file.string(), error.value()));
    return false;
}
