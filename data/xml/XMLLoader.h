#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

namespace jyr::utils {

// Turns the bytes of a downloaded data or localisation file into its record.
// Supported records: Cards, Map, Miscellaneous, UIMenu, Missions, Mission and
// LocalizableContentContainer (namespace jyr::model).
class XMLLoader {
public:
    // The preference that tells the next start-up to delete the download cache.
    static constexpr std::string_view WAS_CONNECTION_LOST = "wasConnectionLost";

    // The record, or null when there are no bytes ("Data is empty or null") or
    // the file does not read as a T. In the latter case "wasConnectionLost" is
    // stored as "1" and "Problem with scenario loading " is logged with the
    // reason. Never throws.
    template <class T>
    static std::shared_ptr<T> LoadDatas(std::span<const std::uint8_t> bytes);
};

}  // namespace jyr::utils
