#include "document/drawing_mail.h"

bool MailEnabled(const Profile& profile)
{
    return profile.GetInt("Mail", "MAPI", 0) != 0;
}
