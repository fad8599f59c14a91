#include "dialogs/attributes/change_image_dlg.h"

#include "dialogs/attributes/image_file_info.h"
#include "dialogs/number_display.h"
#include "dialogs/preview_box.h"
#include "platform/cp932.h"
#include "tools/annotation/image_folder.h"
#include "tools/annotation/image_placement.h"
#include "view/painters/image_file_cache.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

namespace {

constexpr std::size_t kMostPathBytes = 255;
constexpr std::int16_t kImageCodes[] = {10, 20, 11, 22};
constexpr char kMissingFileMessage[] = "指定された画像ファイルは存在しません。";

// The second pair's labels and messages by mode: corner, width and height.
struct SecondPairTexts {
    const char* xLabel;
    const char* yLabel;
    const char* emptyX;
    const char* emptyY;
    const char* badX;
    const char* badY;
};
constexpr SecondPairTexts kSecondPair[] = {
    {"終了Ｘ座標", "終了Ｙ座標", "終端側Ｘ座標値が入力されていません！",
     "終端側Ｙ座標値が入力されていません！", "終端側Ｘ座標の入力に誤りがあります！",
     "終端側Ｙ座標の入力に誤りがあります！"},
    {" 画像幅", " 画像高さ", "画像幅の値が入力されていません！", "画像高さの値が入力されていません！",
     "画像幅の値の入力に誤りがあります！", "画像高さの値の入力に誤りがあります！"},
};

std::filesystem::path PathOfUtf8(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

QString Formatted(const char* format, int value)
{
    return QString::asprintf(format, value);
}

}  // namespace

ImageAttributes ImageAttributesOf(const EntityRecord& image)
{
    ImageAttributes fields;
    fields.path = image.text;
    if (image.values.size() >= 4) {
        fields.x1 = UserX(image.values[0]);
        fields.y1 = UserY(image.values[1]);
        fields.x2 = UserX(image.values[2]);
        fields.y2 = UserY(image.values[3]);
    }
    return fields;
}

Recreation ImageRecreation(const EntityRecord& old, const ImageAttributes& fields)
{
    Recreation r = RecreationOf(old, RecreationRoute::Image);
    r.input.kind = EK_IMAGE;
    r.codes.assign(std::begin(kImageCodes), std::end(kImageCodes));
    r.values = {WorldX(fields.x1), WorldY(fields.y1), WorldX(fields.x2), WorldY(fields.y2)};
    r.text = std::string(TruncateCp932(fields.path, kMostPathBytes));
    return r;
}

std::array<float, 2> SecondPairInMode(float x1, float y1, float x2, float y2, int mode)
{
    if (mode == 1) return {x2 - x1, y2 - y1};
    return {x2 + x1, y2 + y1};
}

CChangeImageDlg::CChangeImageDlg(const ImageAttributes& fields, Profile& folderProfile,
                                 UserServices& services, QWidget* parent)
    : AttributeDialog("画像作図属性変更", services, parent),
      fields_(fields),
      folderProfile_(folderProfile),
      preview_(new CPreviewBox({152, 132})),
      browseButton_(new QPushButton(QString::fromUtf8("参照画像"))),
      pathEdit_(new QLineEdit(QString::fromStdString(Cp932ToUtf8(fields.path))))
{
    auto* info = new QGroupBox(QString::fromUtf8(" 画像情報 "));
    auto* infoGrid = new QGridLayout(info);
    const char* const infoTexts[] = {"画像幅", "画像高さ", "表示ビット"};
    for (int i = 0; i < 3; ++i) {
        infoGrid->addWidget(new QLabel(QString::fromUtf8(infoTexts[i])), 0, i);
        infoLabels_[std::size_t(i)] = new QLabel("0");
        infoGrid->addWidget(infoLabels_[std::size_t(i)], 1, i);
    }
    auto* modes = new QButtonGroup(this);
    auto* modeRow = new QHBoxLayout;
    const char* const modeTexts[] = {"座標で表示", "縦横で表示"};
    for (int mode = 0; mode < 2; ++mode) {
        auto* radio = new QRadioButton(QString::fromUtf8(modeTexts[mode]));
        modeRadios_[std::size_t(mode)] = radio;
        modes->addButton(radio, mode);
        modeRow->addWidget(radio);
    }
    auto* grid = new QGridLayout;
    edits_[0] = AddNumberEdit(grid, 0, "開始Ｘ座標", false);
    edits_[1] = AddNumberEdit(grid, 1, "開始Ｙ座標", false);
    edits_[2] = AddNumberEdit(grid, 2, kSecondPair[0].xLabel, false);
    edits_[3] = AddNumberEdit(grid, 3, kSecondPair[0].yLabel, false);
    for (int axis = 0; axis < 2; ++axis)
        secondLabels_[std::size_t(axis)] = qobject_cast<QLabel*>(grid->itemAtPosition(2 + axis, 0)->widget());

    auto* right = new QVBoxLayout;
    right->addWidget(info);
    right->addLayout(modeRow);
    right->addLayout(grid);
    right->addStretch();
    auto* row = new QHBoxLayout;
    row->addWidget(preview_, 0, Qt::AlignTop);
    row->addLayout(right);
    auto* fileRow = new QHBoxLayout;
    pathEdit_->setMaxLength(int(kMostPathBytes));
    pathEdit_->setMinimumWidth(360);
    fileRow->addWidget(browseButton_);
    fileRow->addWidget(pathEdit_);
    Body()->addLayout(row);
    Body()->addLayout(fileRow);

    ShowNumber(edits_[0], fields_.x1);
    ShowNumber(edits_[1], fields_.y1);
    ShowNumber(edits_[2], fields_.x2);
    ShowNumber(edits_[3], fields_.y2);
    modeRadios_[0]->setChecked(true);
    connect(modes, &QButtonGroup::idClicked, this, &CChangeImageDlg::SwitchMode);
    connect(browseButton_, &QPushButton::clicked, this, &CChangeImageDlg::Browse);
    connect(pathEdit_, &QLineEdit::editingFinished, this, &CChangeImageDlg::ShowPicture);
    ShowPicture();
}

CChangeImageDlg::~CChangeImageDlg()
{
    // The window's going can take the focus from the path field while its
    // controls still exist but this object no longer does.
    disconnect(pathEdit_, nullptr, this, nullptr);
}

bool CChangeImageDlg::CheckCorners(int mode, ImageAttributes& taken)
{
    const SecondPairTexts& texts = kSecondPair[mode];
    return CheckEdits({{edits_[0], "始端側Ｘ座標値が入力されていません！",
                        "始端側Ｘ座標の入力に誤りがあります！", &taken.x1},
                       {edits_[1], "始端側Ｙ座標値が入力されていません！",
                        "始端側Ｙ座標の入力に誤りがあります！", &taken.y1},
                       {edits_[2], texts.emptyX, texts.badX, &taken.x2},
                       {edits_[3], texts.emptyY, texts.badY, &taken.y2}});
}

void CChangeImageDlg::SwitchMode(int mode)
{
    if (mode == sizeMode_) return;
    ImageAttributes taken = fields_;
    // A field that fails keeps the mode it was typed in: converting it later
    // would take a width for a corner.
    if (!CheckCorners(mode, taken)) {
        modeRadios_[std::size_t(sizeMode_)]->setChecked(true);
        return;
    }
    sizeMode_ = mode;
    const std::array<float, 2> second = SecondPairInMode(taken.x1, taken.y1, taken.x2, taken.y2, mode);
    edits_[2]->setText(QString::asprintf("%0.2f", double(second[0])));
    edits_[3]->setText(QString::asprintf("%0.2f", double(second[1])));
    secondLabels_[0]->setText(QString::fromUtf8(kSecondPair[mode].xLabel));
    secondLabels_[1]->setText(QString::fromUtf8(kSecondPair[mode].yLabel));
}

void CChangeImageDlg::Browse()
{
    FileDialogRequest request{"ＢＭＰ画像ファイル指定",
                              {},
                              {{"ＢＭＰ画像ファイル (*.BMP)", {"*.BMP"}}, {"全てのファイル (*.*)", {"*.*"}}},
                              {}};
    const std::optional<std::string> path = Services().ChooseFileToOpen(request);
    if (!path) return;
    RememberImageFolder(folderProfile_, *path);
    pathEdit_->setText(QString::fromStdString(*path));
    ShowPicture();
}

void CChangeImageDlg::ShowPicture()
{
    const std::string utf8 = pathEdit_->text().toStdString();
    const ImageSize size = ReadImageSize(utf8);
    // A file that cannot be read shows no picture, no size and no depth.
    const IntSize pixels = size.refusal ? IntSize{} : size.pixels;
    const int depth = size.refusal ? 0 : ImageFileDepth(PathOfUtf8(utf8));
    infoLabels_[0]->setText(Formatted("%6d ", pixels.cx));
    infoLabels_[1]->setText(Formatted("%6d", pixels.cy));
    infoLabels_[2]->setText(Formatted("%d bit", depth));
    const std::string cp932 = Utf8ToCp932(utf8);
    preview_->SetSample([cp932, pixels](DeviceContext& dc, const IntRect& inner) {
        dc.FillRect(inner, {BrushStyle::Solid, 0});
        if (pixels.cx <= 0 || pixels.cy <= 0) return;
        const IntRect fit = FitImageRect(inner, pixels);
        const IntSize need{fit.right - fit.left, fit.bottom - fit.top};
        if (const auto picture = SharedImageFileCache().Find(cp932, false, need)) dc.DrawImage(fit, *picture);
    });
}

bool CChangeImageDlg::TakeFields()
{
    ImageAttributes taken = fields_;
    if (!CheckCorners(sizeMode_, taken)) return false;
    if (sizeMode_ == 1) {
        taken.x2 += taken.x1;
        taken.y2 += taken.y1;
    }
    const std::string utf8 = pathEdit_->text().toStdString();
    std::error_code error;
    if (!std::filesystem::exists(PathOfUtf8(utf8), error)) {
        RefuseEdit(pathEdit_, kMissingFileMessage);
        return false;
    }
    // A path the drawing cannot store as it is would never find the file again.
    const StoredImagePath stored = ImagePathToStore(utf8);
    if (stored.refusal) {
        RefuseEdit(pathEdit_, stored.refusal->c_str());
        return false;
    }
    taken.path = stored.cp932;
    fields_ = taken;
    return true;
}
