#include "document/quendol2_doc.h"

CQuendol2Doc::CQuendol2Doc(UserServices& userServices) : userServices_(userServices) {}

bool CQuendol2Doc::OnNewDocument()
{
    title_ = "無　題";
    modified_ = false;
    return true;
}

bool CQuendol2Doc::OnOpenDocument(const std::string& path)
{
    // The native reader is not part of this program yet: refuse every file
    // rather than show an empty drawing under the file's name.
    userServices_.ShowMessage("図面ファイル \"" + path +
                              "\" を開けません。\n図面ファイルの読み込みは、この版ではまだできません。");
    return false;
}
