/*
 * Each category is shown as its item 0: the symbol path is built, measured by FitPlacement and
 * drawn with DrawSymbolPath, the routine the larger preview uses too. The button grid calls
 * CategoryIcon once per button, so a button's index serves as category number, group id and grid
 * position alike.
 */
#include "dialogs/panels/equipment_category_icon.h"

#include "dialogs/panels/equipment_preview.h"
#include "platform/qt/qt_device_context.h"
#include "symbols/equipment/equipment_catalogue.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr int kIconMargin = 2;
constexpr int kCategoryColumns = 6;

// The placement that fits a symbol's points into a square picture.
PreviewPlacement FitPlacement(const SymbolPath& path, int size)
{
    // The box starts inside out, so the first point sets all four sides, and a path without points
    // leaves minX above maxX, which the test after the loop catches.
    double minX = std::numeric_limits<double>::max(), minY = minX;
    double maxX = std::numeric_limits<double>::lowest(), maxY = maxX;
    auto include = [&](double x, double y, double r) {
        minX = std::min(minX, x - r);
        maxX = std::max(maxX, x + r);
        minY = std::min(minY, y - r);
        maxY = std::max(maxY, y + r);
    };
    for (std::size_t i = 0; i < std::size_t(std::max(path.count, 0)); ++i) {
        const std::int16_t command = path.commands[i];
        // Radius entries carry a length in x, not a position; counting them as points would
        // stretch the box.
        if (command == SP_CMD_RADIUS || command == SP_CMD_ARC_RADIUS) continue;
        const bool round = (command == SP_CMD_CIRCLE || command == SP_CMD_ARC) && i + 1 < path.xs.size();
        include(path.xs[i], path.ys[i], round ? path.xs[i + 1] : 0.0);
    }
    if (minX > maxX) return {};
    // The longer side decides, and the floor of 1.0 keeps a single point from dividing by zero.
    // With size 32, a symbol spanning 0 to 700 by 0 to 500 gets scale 28 / 700 = 0.04, dx 2 and dy
    // (32 - 20) / 2 = 6.
    const double extent = std::max({maxX - minX, maxY - minY, 1.0});
    const double scale = (size - 2.0 * kIconMargin) / extent;
    return {scale, int(std::lround((size - scale * (minX + maxX)) / 2.0)),
            int(std::lround((size - scale * (minY + maxY)) / 2.0))};
}

}  // namespace

QPixmap CategoryIcon(int category, qreal pixelRatio)
{
    QPixmap picture(QSize(kCategoryIconSize, kCategoryIconSize) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    {
        // The inner block ends the device context before the picture is returned.
        QtDeviceContext dc(picture, false);
        SymbolPath path;
        path.Build(1, std::int16_t(category), 0, SP_REF_TOP_LEFT, 0.0f, 0.0f);
        DrawSymbolPath(dc, path, category, FitPlacement(path, kCategoryIconSize));
    }
    return picture;
}

QGridLayout* NewCategoryButtonGrid(QButtonGroup* group, std::span<QToolButton*, 12> buttons, qreal pixelRatio)
{
    // The grid has no parent yet; the caller must install it on a widget, which then takes over
    // the buttons as well.
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int category = 0; category < int(buttons.size()); ++category) {
        auto* button = new QToolButton;
        button->setCheckable(true);
        button->setIconSize(QSize(kCategoryIconSize, kCategoryIconSize));
        button->setIcon(CategoryIcon(category, pixelRatio));
        button->setToolTip(QString::fromUtf8(EquipmentCategoryName(category)));
        buttons[std::size_t(category)] = button;
        group->addButton(button, category);
        grid->addWidget(button, category / kCategoryColumns, category % kCategoryColumns);
    }
    return grid;
}
