/*
 * Puts the saved file's path on its own line below the fixed text.
 */
#include "document/drawing_mail.h"

std::string MailNotStartedMessage(const std::filesystem::path& savedFile)
{
    return "メールソフトを起動できませんでした。図面は次のファイルに保存されています。\n" +
           savedFile.string();
}
