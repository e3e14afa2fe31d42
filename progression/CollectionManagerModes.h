#pragma once

namespace jyr::views {

// The five books of the collection popup.
enum class CollectionMode { Items = 0, Combos = 1, QTE = 2, Videos = 3, Bonus = 4 };

// The filters of every mode. Each mode owns a run of consecutive values; the
// view keeps the dropdowns of the current mode in this order, so a filter's
// dropdown sits at its value minus the mode's first value.
enum class Filter {
    Area = 0,
    Profile = 1,
    StayLenght = 2,
    ItemCategory = 3,
    QteCategory = 4,
    videoZone = 5,
    videoMission = 6,
    ComboCardA = 7
};

}  // namespace jyr::views
