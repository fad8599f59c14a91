/*
 * Tallies what a transfer lost, one entry for each pair of loss and kind, and looks up the
 * Japanese names of drawing kinds.
 */
#include "formats/exchange_losses.h"

#include "model/drawing_area.h"
#include "model/entity_record.h"

#include <algorithm>

void ExchangeLosses::Add(ExchangeLoss loss, std::string_view kind, int n)
{
    // A count of zero or less makes no entry, since Empty() takes the presence of an entry as a
    // loss.
    if (n <= 0) return;
    const auto found =
        std::ranges::find_if(counts, [&](const Count& c) { return c.loss == loss && c.kind == kind; });
    if (found != counts.end())
        found->count += n;
    else
        counts.push_back({loss, std::string(kind), n});
}

std::string_view DrawingKindName(std::int16_t kind)
{
    struct Name {
        std::int16_t kind;
        std::string_view name;
    };
    // The drafting figures an export may have no place for, named as the
    // general-tool picker names what makes them.
    static constexpr Name kNames[] = {
        {EK_HORIZONTAL_LINE, "水平線"}, {EK_VERTICAL_LINE, "垂直線"}, {EK_FREE_CURVE, "自由曲線"},
        {EK_SOLID_FILL, "塗りつぶし"},  {EK_HATCH, "ハッチング"},     {EK_IMAGE, "画像"},
    };
    const auto found = std::ranges::find(kNames, kind, &Name::kind);
    // The names are literals, so the view stays valid after the return.
    return found == std::end(kNames) ? std::string_view() : found->name;
}
