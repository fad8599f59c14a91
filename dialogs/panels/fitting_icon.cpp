#include "dialogs/panels/fitting_icon.h"

#include "dialogs/panels/figure_icon.h"

namespace {

constexpr float kOpening = 910.0f;
constexpr float kWall = 150.0f;
constexpr double kWallStretch = 200.0;

}  // namespace

QPixmap FittingIcon(const FittingVariant& fitting, qreal pixelRatio)
{
    const float opening[] = {0.0f, 0.0f, kOpening, 0.0f};
    EntityList figure;
    AddElementWithFigure(figure, {fitting.kind, fitting.subkind, 0, 0, 0, 0, 4}, kWall, opening);
    const IconBand bands[] = {{{-kWallStretch, 0.0}, {kOpening + kWallStretch, 0.0}, kWall, false},
                              {{0.0, 0.0}, {kOpening, 0.0}, kWall, true}};
    return DrawFigureIcon(figure, bands, kFittingIconSize, pixelRatio);
}
