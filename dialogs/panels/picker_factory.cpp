/*
 * Turns a picker kind into a newly built dialog at each call of the returned function; nothing is
 * cached or reused.
 */
#include "dialogs/panels/picker_factory.h"

#include "dialogs/panels/pop_hashira_dlg.h"
#include "dialogs/panels/pop_room_dlg.h"
#include "dialogs/panels/pop_setubi_dlg.h"
#include "dialogs/panels/pop_tategu_dlg.h"
#include "dialogs/panels/strairs_dlg.h"

std::function<QWidget*(int pickerKind, QWidget* parent)> MakePickerFactory(UserServices& userServices)
{
    // Only the stairs picker uses the captured reference. The parent owns the picker it is given,
    // and an unknown kind yields null, which callers must test.
    return [&userServices](int pickerKind, QWidget* parent) -> QWidget* {
        switch (pickerKind) {
            case 0:
            case 1:
                return new CPopRoomDlg(parent);
            case 2:
                return new PopHashiraDlg(parent);
            case 3:
                return new CPopTateguDlg(parent);
            case 4:
                return new CStrairsDlg(userServices, parent);
            case 5:
                return new CPopSetubiDlg(parent);
            default:
                return nullptr;
        }
    };
}
